#pragma once

#include "shared/Resultat.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace plateforme
{

// Un fichier de base de données SQLite ouvert, partagé par les contrôles de données qui le
// nomment. Toute valeur atteint le SQL comme paramètre lié ; un nom de table n'y entre que
// cité, et seulement s'il figure au catalogue.
class BaseDonnees
{
public:
    enum class Mode
    {
        Ecriture,
        LectureSeule,
        // En lecture seule, un fichier livré avec le programme, qui ne change pas pendant qu'il
        // tourne : son catalogue, les champs et les lignes de ses tables sont lus une fois et
        // gardés jusqu'à la fermeture (plusieurs chargements lisent les mêmes tables).
        Reference
    };

    BaseDonnees() = default;
    ~BaseDonnees();
    BaseDonnees(const BaseDonnees&) = delete;
    BaseDonnees& operator=(const BaseDonnees&) = delete;

    // Ouvre le fichier ; il doit exister (on ne crée pas une base par une faute de nom).
    Resultat<void> ouvre(const QString& chemin, Mode mode = Mode::Ecriture);
    // Crée le fichier s'il manque.
    Resultat<void> ouvreOuCree(const QString& chemin);
    void ferme();
    bool ouverte() const;
    // Ouverte en lecture seule : rien n'y est écrit.
    bool lectureSeule() const { return lectureSeule_; }
    const QString& chemin() const { return chemin_; }
    QSqlDatabase connexion() const;

    // Tables et vues du catalogue, dans l'ordre de leur création.
    QStringList tables() const;
    bool estVue(const QString& nom) const;
    // Un index de ce nom exact existe-t-il ?
    bool estIndex(const QString& nom) const;
    // Le nom d'une table tel que le catalogue l'écrit, trouvé sans égard à la casse ; vide si absente.
    QString tableCatalogue(const QString& nom) const;
    // Champs d'une table, dans leur ordre.
    QStringList champs(const QString& table) const;

    // Les lectures en nombre (toute une table, des tranches de rowid) passent par SQLite
    // directement : QSqlQuery coûte cher par ligne et par valeur, et le démarrage lit des
    // dizaines de tables de référence. Les valeurs sont celles que rend QSqlQuery : entier
    // 64 bits, réel, texte, octets ; NULL en texte nul.
    struct TableLue
    {
        QVector<qint64> rowids;
        QVector<QVector<QVariant>> lignes; // les champs de chaque ligne, dans l'ordre de la table
    };
    // Toutes les lignes d'une table du catalogue, dans l'ordre des rowid.
    Resultat<TableLue> litTable(const QString& table) const;

    // Une grande table se lit par morceaux : son nombre de lignes, le rang d'un rowid (le nombre
    // de lignes avant lui), et au plus `nombre` rowid dans leur ordre, pris à partir d'un rang,
    // juste après un rowid, ou juste avant un rowid (les derniers avant lui).
    enum class Depuis
    {
        Rang,
        ApresRowid,
        AvantRowid
    };
    Resultat<int> compte(const QString& table) const;
    Resultat<int> rangRowid(const QString& table, qint64 rowid) const;
    Resultat<QVector<qint64>> rowidsEnOrdre(const QString& table, Depuis depuis, qint64 valeur,
                                            int nombre) const;

    // Exécute une instruction avec ses paramètres liés (« ? » dans le texte).
    Resultat<void> execute(const QString& sql, const QVariantList& parametres = {});
    // Exécute une instruction qui rend au plus une ligne (un UPDATE … RETURNING) et rend cette
    // ligne, vide quand elle n'en rend aucune. L'instruction, préparée une fois, reste ouverte
    // pour les appels suivants du même texte, jusqu'à la fermeture de la base.
    Resultat<QVariantList> executeLigne(const QString& sql, const QVariantList& parametres);

    Resultat<void> commenceTransaction();
    Resultat<void> valideTransaction();
    void annuleTransaction();

    // Cite un identifiant pour le SQL : "nom", les guillemets internes doublés.
    static QString cite(const QString& identifiant);
    // Le message d'un fichier qu'un autre programme tient verrouillé.
    static QString messageVerrouillee(const QString& chemin);

private:
    Resultat<void> ouvreAvecOptions(const QString& chemin, const QString& options);

    QString nomConnexion_;
    // Les instructions de executeLigne, par texte ; peu nombreuses (une par forme d'écriture).
    QHash<QString, QSqlQuery> preparees_;
    QString chemin_;
    bool lectureSeule_ = false;
    bool reference_ = false;
    // Base de référence : ce qui en a été lu, partagé par les lectures suivantes.
    mutable std::optional<QStringList> catalogue_;
    mutable QHash<QString, QStringList> champsLus_;
    mutable QHash<QString, TableLue> tablesLues_;
};

} // namespace plateforme
