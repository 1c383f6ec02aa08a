#include "main/ui/ModeleListePersonnes.h"

#include "main/ui/Images.h"

#include <algorithm>
#include <utility>

ModeleListePersonnes::ModeleListePersonnes(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleListePersonnes::oublieLesTranches()
{
    QList<int> lues = recentes_;
    tranches_.clear();
    recentes_.clear();
    std::sort(lues.begin(), lues.end());
    const int lignes = static_cast<int>(signets_.size());
    for (const int numero : lues)
    {
        const int premiere = numero * kTranche;
        const int derniere = std::min(premiere + kTranche, lignes) - 1;
        if (premiere <= derniere)
            Q_EMIT dataChanged(index(premiere, 0), index(derniere, 1));
    }
}

void ModeleListePersonnes::suit(const plateforme::Recordset& personne)
{
    const QVector<principal::IdPersonne>& signets = personne.signets();
    const bool memeListe = personne_ == &personne && table_ == personne.table();
    const qsizetype avant = signets_.size();
    const principal::IdPersonne precedente = std::exchange(courante_, personne.Bookmark());
    if (memeListe && signets == signets_)
    {
        oublieLaLigne(precedente);
        oublieLaLigne(courante_);
        return;
    }
    // Des personnes ajoutées au bout de la liste.
    if (memeListe && signets.size() > avant &&
        std::equal(signets_.cbegin(), signets_.cend(), signets.cbegin()))
    {
        oublieLesTranches();
        beginInsertRows({}, static_cast<int>(avant), static_cast<int>(signets.size()) - 1);
        signets_ = signets;
        endInsertRows();
        return;
    }
    // Une personne supprimée.
    if (memeListe && signets.size() == avant - 1)
    {
        const auto ecart = std::mismatch(signets.cbegin(), signets.cend(), signets_.cbegin());
        const int ligne = static_cast<int>(ecart.second - signets_.cbegin());
        if (std::equal(ecart.first, signets.cend(), ecart.second + 1))
        {
            oublieLesTranches();
            beginRemoveRows({}, ligne, ligne);
            signets_ = signets;
            endRemoveRows();
            return;
        }
    }
    beginResetModel();
    tranches_.clear();
    recentes_.clear();
    personne_ = &personne;
    table_ = personne.table();
    signets_ = signets;
    endResetModel();
}

void ModeleListePersonnes::oublieLaLigne(principal::IdPersonne id)
{
    const int ligne = id >= 0 ? ligneDe(id) : -1;
    if (ligne < 0 || !tranches_.remove(ligne / kTranche))
        return;
    recentes_.removeOne(ligne / kTranche);
    Q_EMIT dataChanged(index(ligne, 0), index(ligne, 1));
}

int ModeleListePersonnes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(signets_.size());
}

int ModeleListePersonnes::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

const QVector<principal::ElementListe>& ModeleListePersonnes::tranche(int numero) const
{
    if (const auto it = tranches_.constFind(numero); it != tranches_.cend())
    {
        if (recentes_.last() != numero)
        {
            recentes_.removeOne(numero);
            recentes_.append(numero);
        }
        return *it;
    }
    if (recentes_.size() >= kTranchesGardees)
        tranches_.remove(recentes_.takeFirst());
    const QVector<principal::IdPersonne> signets = signets_.mid(qsizetype(numero) * kTranche, kTranche);
    QVector<principal::ElementListe> elements =
        personne_ ? principal::ElementsListe(*personne_, signets) : QVector<principal::ElementListe>();
    lignesLues_ += static_cast<int>(signets.size());
    recentes_.append(numero);
    return *tranches_.insert(numero, std::move(elements));
}

principal::ElementListe ModeleListePersonnes::element(int ligne) const
{
    if (ligne < 0 || ligne >= signets_.size())
        return {};
    const QVector<principal::ElementListe>& t = tranche(ligne / kTranche);
    const int rang = ligne % kTranche;
    return rang < t.size() ? t[rang] : principal::ElementListe{signets_[ligne], {}, 0, {}};
}

int ModeleListePersonnes::ligneDe(principal::IdPersonne id) const
{
    const auto it = std::lower_bound(signets_.cbegin(), signets_.cend(), id);
    if (it != signets_.cend() && *it == id)
        return static_cast<int>(it - signets_.cbegin());
    return static_cast<int>(signets_.indexOf(id));
}

const QIcon& ModeleListePersonnes::icone(int signe) const
{
    const int n = signe >= 0 && signe <= 12 ? signe : 0;
    if (icones_[n].isNull())
        icones_[n] = principal::images::IconeSigne(n);
    return icones_[n];
}

QVariant ModeleListePersonnes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= signets_.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::DecorationRole)
        return {};
    const principal::ElementListe e = element(index.row());
    if (role == Qt::DecorationRole)
        return index.column() == 0 ? QVariant(icone(e.signe)) : QVariant();
    return index.column() == 0 ? e.nom : e.annee;
}

QVariant ModeleListePersonnes::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Nom") : QStringLiteral("Année");
}
