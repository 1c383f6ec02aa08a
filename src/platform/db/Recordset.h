#pragma once

#include "platform/db/BaseDonnees.h"
#include "platform/db/ListeSignets.h"
#include "shared/Resultat.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace plateforme
{

// Jeu d'enregistrements d'une table : les lignes dans leur ordre de stockage (rowid), une ligne
// courante, les déplacements premier / suivant / précédent / dernier avec BOF et EOF, la
// recherche, l'édition, l'ajout et la suppression. Les champs se nomment sans égard à la casse.
// Les écritures vont au fichier aussitôt (Update, Delete).
class Recordset
{
public:
    using Signet = qint64; // rowid de la ligne
    using Critere = std::function<bool(const Recordset&)>;

    // Ce que le jeu tient en mémoire.
    enum class Lecture
    {
        Entiere,    // toutes les lignes, lues à l'ouverture : les petites tables lues sans cesse
        ALaDemande, // le nombre de lignes ; leurs rowid se lisent par tranches, et les champs d'une
                    // ligne quand elle devient courante
        Differee    // toutes les lignes, lues au premier usage du jeu (nombre de lignes, ligne
                    // courante, recherche…) : les tables que le démarrage n'utilise pas toutes.
                    // Une lecture qui échoue alors laisse le jeu vide, avec un avertissement.
    };

    Recordset() = default;

    // Ouvre la table nommée (trouvée au catalogue sans égard à la casse).
    static Resultat<Recordset> ouvre(BaseDonnees& base, const QString& table,
                                     Lecture lecture = Lecture::Entiere);

    bool estOuvert() const { return base_ != nullptr; }
    BaseDonnees* base() const { return base_; }
    const QString& table() const { return table_; }
    QStringList champs() const { return champs_; }
    bool aChamp(const QString& nom) const { return indexChamp(nom) >= 0; }

    int RecordCount() const
    {
        lisSiDifferee();
        return signets_.taille();
    }
    bool estBOF() const { return courant_ < 0 || RecordCount() == 0; }
    bool estEOF() const { return courant_ >= RecordCount() || RecordCount() == 0; }
    // Rang de la ligne courante, 0 pour la première ; -1 hors des lignes.
    int position() const { return estBOF() || estEOF() ? -1 : courant_; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rang);

    // Cherche depuis la première ligne (FindFirst) ou après la courante (FindNext) ;
    // la ligne trouvée devient courante, sinon la courante ne change pas.
    bool FindFirst(const Critere& critere);
    bool FindNext(const Critere& critere);
    // Cherche la première ligne dont le champ vaut la valeur (textes comparés sans égard à la casse).
    bool FindFirst(const QString& champ, const QVariant& valeur);

    // Valeur d'un champ de la ligne courante (nulle hors des lignes ou champ inconnu).
    QVariant Fields(const QString& nom) const;
    QVariant operator[](const QString& nom) const { return Fields(nom); }

    // Édition de la ligne courante : Edit, puis setField, puis Update.
    void Edit();
    // Nouvelle ligne : AddNew, puis setField, puis Update ; la ligne ajoutée devient courante.
    void AddNew();
    bool enEdition() const { return edition_ != Edition::Aucune; }
    void setField(const QString& nom, const QVariant& valeur);
    Resultat<void> Update();
    void CancelUpdate();
    // Supprime la ligne courante ; la courante devient la suivante (ou EOF).
    Resultat<void> Delete();

    Signet Bookmark() const;
    bool allerAuSignet(Signet signet);
    // Le signet de la ligne de ce rang ; -1 hors des lignes.
    Signet signetAuRang(int rang) const
    {
        lisSiDifferee();
        return signets_[rang];
    }
    // Les signets de toutes les lignes, dans leur ordre : tous lus, pour une petite table.
    QVector<Signet> signets() const;
    // Rang de la ligne de ce signet ; -1 quand elle n'y est pas.
    int rangDuSignet(Signet signet) const;

    // Relit la table ; la ligne courante reste la même quand elle existe encore.
    Resultat<void> Requery();

    // Ce qui suit les lignes (la liste des personnes) sans les relire : les lignes ajoutées et
    // ôtées depuis la lecture, dans leur ordre, et le numéro de la lecture, qui change à chaque
    // ouverture et relecture (les rangs d'avant ne valent plus).
    struct Changement
    {
        bool ajout = false;
        int rang = 0;
    };
    const QVector<Changement>& changements() const { return changements_; }
    quint64 numeroLecture() const { return numeroLecture_; }

private:
    enum class Edition
    {
        Aucune,
        Modification,
        Ajout
    };
    using Valeurs = QVector<QVariant>;

    int indexChamp(const QString& nom) const;
    Resultat<Valeurs> litLigne(Signet rowid) const;
    // Vrai quand chaque valeur en attente est déjà celle de la ligne courante.
    bool rienNeChange() const;
    Resultat<void> metAJourEnMemoire();
    // Les valeurs de la ligne courante ; nul hors des lignes ou quand elle n'a pas pu être lue.
    const Valeurs* valeursCourantes() const;
    Valeurs* valeursCourantes();
    // À la demande : lit la ligne devenue courante (et oublie la précédente).
    void litCourante();
    // Lecture différée : lit la table au premier usage, puis le jeu est lu en entier.
    void lisSiDifferee() const
    {
        if (lecture_ == Lecture::Differee)
            lisTableDifferee();
    }
    void lisTableDifferee() const;

    BaseDonnees* base_ = nullptr;
    QString table_;
    QStringList champs_;
    QHash<QString, int> indexChamps_;
    Lecture lecture_ = Lecture::Entiere;
    ListeSignets signets_;
    QVector<Valeurs> lignes_; // en lecture entière, les valeurs de chaque ligne
    Valeurs courante_;        // à la demande, celles de la ligne courante (vide : pas lue)
    Signet signetCourante_ = -1;
    QHash<Signet, Valeurs> enMemoire_; // à la demande, les lignes changées d'une base en lecture seule
    int courant_ = 0;
    Edition edition_ = Edition::Aucune;
    QHash<int, QVariant> enAttente_;
    QVector<Changement> changements_;
    quint64 numeroLecture_ = 0;
};

} // namespace plateforme
