/*
 * Table model over a recordset of persons that holds only a row count and reads rows on demand, in
 * chunks of kTranche rows. data and element both go through tranche, which takes a chunk's
 * bookmarks from the recordset, turns them into list elements and keeps at most kTranchesGardees
 * chunks in least-recently-used order. suit must be called after each change of the recordset: it
 * replays single-row insertions and removals, refreshes two rows, or resets the model.
 */
#include "main/ui/ModeleListePersonnes.h"

#include "main/ui/Images.h"

#include <algorithm>
#include <utility>

namespace principal
{

ModeleListePersonnes::ModeleListePersonnes(QObject* parent) : QAbstractTableModel(parent) {}

// Emits one dataChanged per dropped chunk, clamped to the current row count: with 100 rows, chunk
// 1 covers rows 64 to 99, and chunk 2 (128 to 99) is skipped.
void ModeleListePersonnes::oublieLesTranches()
{
    QList<int> lues = recentes_;
    tranches_.clear();
    recentes_.clear();
    std::sort(lues.begin(), lues.end());
    for (const int numero : lues)
    {
        const int premiere = numero * kTranche;
        const int derniere = std::min(premiere + kTranche, lignes_) - 1;
        if (premiere <= derniere)
            Q_EMIT dataChanged(index(premiere, 0), index(derniere, 1));
    }
}

void ModeleListePersonnes::suit(const plateforme::Recordset& personne)
{
    // The person that was current before is kept so that both its row and the new one can be
    // refreshed.
    const personnes::IdPersonne precedente = std::exchange(courante_, personne.Bookmark());
    const QVector<plateforme::Recordset::Changement>& changements = personne.changements();
    // Same recordset and same read number: the model is kept and only catches up.
    if (personne_ == &personne && lecture_ == personne.numeroLecture())
    {
        if (changementsVus_ == changements.size())
        {
            oublieLaLigne(precedente);
            oublieLaLigne(courante_);
            return;
        }
        // Les ajouts et suppressions, dans leur ordre, chacun au rang qu'il avait.
        oublieLesTranches();
        for (; changementsVus_ < changements.size(); ++changementsVus_)
        {
            const plateforme::Recordset::Changement& c = changements[changementsVus_];
            if (c.ajout)
            {
                beginInsertRows({}, c.rang, c.rang);
                ++lignes_;
                endInsertRows();
            }
            else
            {
                beginRemoveRows({}, c.rang, c.rang);
                --lignes_;
                endRemoveRows();
            }
        }
        return;
    }
    // Another recordset or another read: everything is reset, and changementsVus_ starts past the
    // changes that already exist.
    beginResetModel();
    tranches_.clear();
    recentes_.clear();
    personne_ = &personne;
    lecture_ = personne.numeroLecture();
    changementsVus_ = changements.size();
    lignes_ = personne.RecordCount();
    endResetModel();
}

void ModeleListePersonnes::oublieLaLigne(personnes::IdPersonne id)
{
    const int ligne = id >= 0 ? ligneDe(id) : -1;
    // Nothing was read for a row whose chunk is not cached, so nothing is signalled; otherwise the
    // whole chunk is dropped but only this row is signalled, and the rest of the chunk is reread
    // on the next request.
    if (ligne < 0 || !tranches_.remove(ligne / kTranche))
        return;
    recentes_.removeOne(ligne / kTranche);
    Q_EMIT dataChanged(index(ligne, 0), index(ligne, 1));
}

int ModeleListePersonnes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lignes_;
}

int ModeleListePersonnes::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

const QVector<personnes::ElementListe>& ModeleListePersonnes::tranche(int numero) const
{
    if (const auto it = tranches_.constFind(numero); it != tranches_.cend())
    {
        // A hit moves the chunk to the end of recentes_; recentes_ is not empty here, because
        // every cached chunk is listed in it.
        if (recentes_.last() != numero)
        {
            recentes_.removeOne(numero);
            recentes_.append(numero);
        }
        return *it;
    }
    // At 32 kept chunks, the oldest one is evicted before the new one is read.
    if (recentes_.size() >= kTranchesGardees)
        tranches_.remove(recentes_.takeFirst());
    // Les signets des lignes de la tranche ; le jeu n'en a jamais moins que la liste n'en montre
    // (elle le suit après chaque changement), sauf un instant, entre un changement et le suivi.
    QVector<personnes::IdPersonne> signets;
    // Also clamped to the recordset's own count: with lignes_ 150 and 140 records, chunk 2 reads
    // rows 128 to 139 only; with no recordset, the loop is empty.
    const int fin =
        std::min((numero + 1) * kTranche, personne_ ? std::min(lignes_, personne_->RecordCount()) : 0);
    for (int ligne = numero * kTranche; ligne < fin; ++ligne)
        signets.push_back(personne_->signetAuRang(ligne));
    QVector<personnes::ElementListe> elements =
        personne_ ? personnes::ElementsListe(*personne_, signets) : QVector<personnes::ElementListe>();
    lignesLues_ += static_cast<int>(signets.size());
    recentes_.append(numero);
    // The returned reference lives in tranches_ and stays valid only until the next insertion or
    // removal there; element copies out of it at once.
    return *tranches_.insert(numero, std::move(elements));
}

personnes::ElementListe ModeleListePersonnes::element(int ligne) const
{
    if (ligne < 0 || ligne >= lignes_)
        return {};
    const QVector<personnes::ElementListe>& t = tranche(ligne / kTranche);
    const int rang = ligne % kTranche;
    // A chunk shorter than its rows gives a placeholder element for the rows it lacks.
    return rang < t.size() ? t[rang] : personnes::ElementListe{-1, {}, 0, {}};
}

int ModeleListePersonnes::ligneDe(personnes::IdPersonne id) const
{
    const int ligne = personne_ && id >= 0 ? personne_->rangDuSignet(id) : -1;
    // A rank at or past lignes_, which the model does not show yet, gives -1.
    return ligne < lignes_ ? ligne : -1;
}

const QIcon& ModeleListePersonnes::icone(int signe) const
{
    // Signs outside 0 to 12 fall back to icon 0; each icon is drawn once and then reused.
    const int n = signe >= 0 && signe <= 12 ? signe : 0;
    if (icones_[n].isNull())
        icones_[n] = principal::images::IconeSigne(n);
    return icones_[n];
}

QVariant ModeleListePersonnes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= lignes_)
        return {};
    // Tooltips repeat the displayed text, and the icon appears only in the name column.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::DecorationRole)
        return {};
    const personnes::ElementListe e = element(index.row());
    if (role == Qt::DecorationRole)
        return index.column() == 0 ? QVariant(icone(e.signe)) : QVariant();
    return index.column() == 0 ? e.nom : e.annee;
}

QVariant ModeleListePersonnes::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than 0 is titled Année.
    return section == 0 ? QStringLiteral("Nom") : QStringLiteral("Année");
}

} // namespace principal
