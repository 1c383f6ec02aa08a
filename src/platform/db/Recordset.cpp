#include "platform/db/Recordset.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace plateforme
{

namespace
{
const QString kMessageLectureSeule =
    QStringLiteral("Le fichier de données est ouvert en lecture seule : rien n'y est enregistré.");
}

Resultat<Recordset> Recordset::ouvre(BaseDonnees& base, const QString& table)
{
    const QString nom = base.tableCatalogue(table);
    if (nom.isEmpty())
        return faitErreur(QStringLiteral("La table « %1 » est introuvable.").arg(table), base.chemin());
    Recordset r;
    r.base_ = &base;
    r.table_ = nom;
    r.champs_ = base.champs(nom);
    for (int i = 0; i < r.champs_.size(); ++i)
        r.indexChamps_.insert(r.champs_[i].toLower(), i);
    if (auto lu = r.Requery(); !lu)
        return lu.erreur();
    r.courant_ = 0;
    return r;
}

Resultat<void> Recordset::Requery()
{
    const Signet signet = estBOF() || estEOF() ? -1 : lignes_[courant_].rowid;
    QSqlQuery q(base_->connexion());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(BaseDonnees::cite(table_))))
        return faitErreur(QStringLiteral("Erreur de lecture de la table « %1 ».").arg(table_), q.lastError().text());
    QVector<Ligne> lignes;
    const int n = static_cast<int>(champs_.size());
    while (q.next())
    {
        Ligne l;
        l.rowid = q.value(0).toLongLong();
        l.valeurs.resize(n);
        for (int i = 0; i < n; ++i)
            l.valeurs[i] = q.value(i + 1);
        lignes.push_back(std::move(l));
    }
    lignes_ = std::move(lignes);
    edition_ = Edition::Aucune;
    enAttente_.clear();
    courant_ = 0;
    if (signet >= 0)
        allerAuSignet(signet);
    return {};
}

void Recordset::MoveFirst()
{
    courant_ = 0;
}

void Recordset::MoveLast()
{
    courant_ = lignes_.isEmpty() ? 0 : RecordCount() - 1;
}

void Recordset::MoveNext()
{
    if (courant_ < RecordCount())
        ++courant_;
}

void Recordset::MovePrevious()
{
    if (courant_ >= 0)
        --courant_;
}

void Recordset::Move(int rang)
{
    courant_ = rang;
}

bool Recordset::FindFirst(const Critere& critere)
{
    const int avant = courant_;
    for (courant_ = 0; courant_ < RecordCount(); ++courant_)
        if (critere(*this))
            return true;
    courant_ = avant;
    return false;
}

bool Recordset::FindNext(const Critere& critere)
{
    const int avant = courant_;
    for (courant_ = std::max(courant_ + 1, 0); courant_ < RecordCount(); ++courant_)
        if (critere(*this))
            return true;
    courant_ = avant;
    return false;
}

bool Recordset::FindFirst(const QString& champ, const QVariant& valeur)
{
    const int i = indexChamp(champ);
    if (i < 0)
        return false;
    const bool texte = valeur.typeId() == QMetaType::QString;
    return FindFirst([&](const Recordset& r) {
        const QVariant& v = r.lignes_[r.courant_].valeurs[i];
        if (texte)
            return !v.isNull() && v.toString().compare(valeur.toString(), Qt::CaseInsensitive) == 0;
        return !v.isNull() && v == valeur;
    });
}

int Recordset::indexChamp(const QString& nom) const
{
    return indexChamps_.value(nom.toLower(), -1);
}

QVariant Recordset::Fields(const QString& nom) const
{
    const int i = indexChamp(nom);
    if (i < 0)
        return {};
    if (enEdition() && enAttente_.contains(i))
        return enAttente_.value(i);
    if (edition_ == Edition::Ajout || estBOF() || estEOF())
        return {};
    return lignes_[courant_].valeurs[i];
}

void Recordset::Edit()
{
    enAttente_.clear();
    edition_ = estBOF() || estEOF() ? Edition::Aucune : Edition::Modification;
}

void Recordset::AddNew()
{
    enAttente_.clear();
    edition_ = Edition::Ajout;
}

void Recordset::setField(const QString& nom, const QVariant& valeur)
{
    const int i = indexChamp(nom);
    if (i >= 0 && enEdition())
        enAttente_.insert(i, valeur);
}

void Recordset::CancelUpdate()
{
    enAttente_.clear();
    edition_ = Edition::Aucune;
}

Resultat<Recordset::Ligne> Recordset::litLigne(Signet rowid) const
{
    QSqlQuery q(base_->connexion());
    q.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?").arg(BaseDonnees::cite(table_)));
    q.addBindValue(rowid);
    if (!q.exec() || !q.next())
        return faitErreur(QStringLiteral("Erreur de lecture de la table « %1 ».").arg(table_), q.lastError().text());
    Ligne l;
    l.rowid = q.value(0).toLongLong();
    l.valeurs.resize(champs_.size());
    for (int i = 0; i < champs_.size(); ++i)
        l.valeurs[i] = q.value(i + 1);
    return l;
}

Resultat<void> Recordset::Update()
{
    if (!enEdition())
        return faitErreur(QStringLiteral("Aucune modification en cours."), table_);
    if (base_->lectureSeule())
        return metAJourEnMemoire();
    // Les champs dans l'ordre de la table : la même modification a toujours le même texte SQL.
    QList<int> modifies = enAttente_.keys();
    std::sort(modifies.begin(), modifies.end());
    QStringList noms;
    QVariantList valeurs;
    for (const int i : modifies)
    {
        noms << BaseDonnees::cite(champs_[i]);
        valeurs << enAttente_.value(i);
    }
    const QString table = BaseDonnees::cite(table_);
    Signet rowid = 0;
    if (edition_ == Edition::Modification)
    {
        rowid = lignes_[courant_].rowid;
        if (!noms.isEmpty())
        {
            // Une seule instruction écrit la ligne et la rend telle que le fichier la garde
            // (types des colonnes appliqués) : rien n'est relu.
            QStringList affectations;
            for (const QString& n : noms)
                affectations << n + QStringLiteral(" = ?");
            valeurs << rowid;
            const Resultat<QVariantList> ecrite =
                base_->executeLigne(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? RETURNING rowid, *")
                                        .arg(table, affectations.join(QStringLiteral(", "))),
                                    valeurs);
            if (!ecrite)
                return ecrite.erreur();
            if (ecrite.valeur().size() != champs_.size() + 1)
                return faitErreur(QStringLiteral("Erreur de lecture de la table « %1 ».").arg(table_),
                                  QStringLiteral("ligne %1 introuvable").arg(rowid));
            Ligne& ligne = lignes_[courant_];
            for (qsizetype i = 0; i < champs_.size(); ++i)
                ligne.valeurs[i] = ecrite.valeur()[i + 1];
            CancelUpdate();
            return {};
        }
    }
    else
    {
        QSqlQuery q(base_->connexion());
        const QString sql = noms.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, noms.join(QStringLiteral(", ")),
                                           QStringList(noms.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        q.prepare(sql);
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        if (!q.exec())
            return faitErreur(QStringLiteral("Erreur d'écriture dans la table « %1 ».").arg(table_),
                              q.lastError().text());
        rowid = q.lastInsertId().toLongLong();
    }
    auto ligne = litLigne(rowid);
    if (!ligne)
        return ligne.erreur();
    if (edition_ == Edition::Modification)
        lignes_[courant_] = std::move(ligne).valeur();
    else
    {
        lignes_.push_back(std::move(ligne).valeur());
        courant_ = RecordCount() - 1;
    }
    CancelUpdate();
    return {};
}

Resultat<void> Recordset::metAJourEnMemoire()
{
    // Une base en lecture seule garde les valeurs calculées (celles du thème) pour la séance,
    // sans rien écrire dans le fichier ; ajouter une ligne n'a pas de sens.
    if (edition_ != Edition::Modification)
    {
        CancelUpdate();
        return faitErreur(kMessageLectureSeule, table_);
    }
    for (auto it = enAttente_.cbegin(); it != enAttente_.cend(); ++it)
        lignes_[courant_].valeurs[it.key()] = it.value();
    CancelUpdate();
    return {};
}

Resultat<void> Recordset::Delete()
{
    if (estBOF() || estEOF())
        return faitErreur(QStringLiteral("Aucun enregistrement courant."), table_);
    if (base_->lectureSeule())
        return faitErreur(kMessageLectureSeule, table_);
    auto fait = base_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(BaseDonnees::cite(table_)),
                               {lignes_[courant_].rowid});
    if (!fait)
        return fait;
    lignes_.removeAt(courant_);
    CancelUpdate();
    return {};
}

Recordset::Signet Recordset::Bookmark() const
{
    return estBOF() || estEOF() ? -1 : lignes_[courant_].rowid;
}

bool Recordset::allerAuSignet(Signet signet)
{
    for (int i = 0; i < RecordCount(); ++i)
        if (lignes_[i].rowid == signet)
        {
            courant_ = i;
            return true;
        }
    return false;
}

} // namespace plateforme
