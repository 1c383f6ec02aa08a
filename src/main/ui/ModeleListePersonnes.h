#pragma once

#include "persons/Personne.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <array>

namespace principal
{

// La liste des personnes de la liste choisie : colonnes « Nom » et « Année », l'icône du signe
// devant le nom. Elle ne tient que le nombre des lignes ; leurs signets se prennent au jeu des
// personnes et les noms se lisent dans le fichier par tranches, quand la vue les montre, et seules
// les dernières tranches lues restent : son coût ne grandit pas avec le nombre de personnes.
class ModeleListePersonnes : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeleListePersonnes(QObject* parent = nullptr);

    // Montre les lignes du jeu des personnes, qui reste ouvert tant que la liste le suit. Les
    // lignes que le jeu a ajoutées ou ôtées depuis l'appel d'avant ne refont pas la liste ; une
    // autre lecture (autre liste, relecture) la refait. Les mêmes lignes : seules la personne
    // courante et celle qui l'était à l'appel d'avant (les seules que la fenêtre écrit) se relisent.
    void suit(const plateforme::Recordset& personne);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // L'élément d'une ligne de la liste (lu au besoin).
    personnes::ElementListe element(int ligne) const;
    // Ligne de la liste où se trouve cette personne ; -1 quand elle n'y est pas.
    int ligneDe(personnes::IdPersonne id) const;
    // Nombre de lignes lues dans le fichier depuis la création : ce que la vue a demandé.
    int lignesLues() const { return lignesLues_; }

private:
    static constexpr int kTranche = 64;
    static constexpr int kTranchesGardees = 32;

    const QVector<personnes::ElementListe>& tranche(int numero) const;
    const QIcon& icone(int signe) const;
    // Oublie ce qui a été lu et le signale pour ces seules lignes : la vue ne montre que des
    // lignes lues, et un signal sur toute la liste lui coûterait une passe sur chaque ligne.
    void oublieLesTranches();
    // Relit la ligne de cette personne quand elle a été lue.
    void oublieLaLigne(personnes::IdPersonne id);

    const plateforme::Recordset* personne_ = nullptr;
    quint64 lecture_ = 0;          // le numéro de lecture du jeu suivi
    qsizetype changementsVus_ = 0; // ses ajouts et suppressions déjà montrés
    int lignes_ = 0;
    personnes::IdPersonne courante_ = -1; // la personne courante à l'appel d'avant
    mutable QHash<int, QVector<personnes::ElementListe>> tranches_;
    mutable QList<int> recentes_; // numéros des tranches gardées, la plus récente à la fin
    mutable int lignesLues_ = 0;
    mutable std::array<QIcon, 13> icones_; // « signe0 » à « signe12 », dessinées au premier usage
};

} // namespace principal
