#pragma once

#include "platform/db/BaseDonnees.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace plateforme
{

// Les rowid d'une table, dans leur ordre, par rang. Tous en mémoire (une petite table lue en
// entier), ou lus à la demande : l'ouverture ne compte que les lignes, et les rowid se lisent
// par tranches quand on touche à l'une de leurs lignes. Une liste de cent mille personnes s'ouvre
// ainsi sans lire ses cent mille rowid : le coût suit ce qu'on en regarde.
class ListeSignets
{
public:
    using Signet = qint64;

    ListeSignets() = default;
    // Tous les rowid, déjà lus.
    explicit ListeSignets(QVector<Signet> tous);
    // Les rowid de la table, lus à la demande (seul leur nombre est lu ici).
    static Resultat<ListeSignets> aLaDemande(const BaseDonnees& base, const QString& table);

    int taille() const { return nombre_; }
    // Le rowid de la ligne de ce rang ; -1 hors des lignes ou quand il ne se lit pas.
    Signet operator[](int rang) const;
    // Le rang de ce rowid ; -1 quand il n'y est pas.
    int rang(Signet signet) const;
    // La ligne que la table vient de recevoir, la ligne qu'elle vient de perdre (après l'écriture).
    // Tout en mémoire, la ligne ajoutée va au bout, comme une table lue en entier la montre.
    void ajoute(Signet signet);
    void retire(int rang);

private:
    static constexpr int kTranche = 1024;
    static const QVector<Signet> kAucun;

    bool enMemoire() const { return base_ == nullptr; }
    // La tranche n (rangs n × kTranche et suivants), lue au besoin ; vide si elle ne se lit pas.
    const QVector<Signet>& tranche(int n) const;

    const BaseDonnees* base_ = nullptr; // nul : tous les rowid sont dans tous_
    QString table_;
    int nombre_ = 0;
    QVector<Signet> tous_;
    mutable QHash<int, QVector<Signet>> tranches_;
};

} // namespace plateforme
