#pragma once

#include "shared/Tableau.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <utility>

// La nature d'un astre telle qu'un lecteur la lit : la table la garde en capitales sans accent
// (« FASTE », « NEFASTE »), qui restent la clé des comparaisons.
inline QString LibelleNature(const QString& nature)
{
    if (nature.trimmed().toUpper() == QLatin1String("NEFASTE"))
        return QStringLiteral("Néfaste");
    if (nature.trimmed().toUpper() == QLatin1String("FASTE"))
        return QStringLiteral("Faste");
    return nature;
}

// Fiche d'un astre telle que la table ASTRES la donne (lue une fois, tenue en mémoire).
struct FicheAstre
{
    int numAstre = 0;
    QString nomChinoisAstre; // nom dans sa langue
    QString nomFrancaisAstre;
    QString Hierarchie; // PRIMAIRE, SECONDAIRE ou TERTIAIRE
    QString Nature;     // FASTE pour un astre bénéfique
    QString Qualite;    // YANG, YIN ou vide
    QString Element;    // Eau, Bois, Feu, Terre, Métal
    QString GRP1;
    QString GRP2;
    QString GRP3;
    QString TYPEDISPO;
    int Tendem = 0;              // partenaire du couple, 0 sans partenaire
    Tableau<int, 12> Brillances; // degré 1 à 5 dans le palais de chaque branche, 0 si la case est vide
    // Genre et nombre du nom (table GENRES_ASTRES) : l'article qu'il prend dans une phrase.
    bool Feminin = false;
    bool Pluriel = false;

    // L'astre est du groupe mis en évidence (un code de groupe ou une disposition).
    bool estDuGroupe(const QString& code) const
    {
        return code == GRP1 || code == GRP2 || code == GRP3 || code == TYPEDISPO;
    }
};

// Colonne d'un astre dans un palais, que désigne sa hiérarchie.
enum class RangHierarchie
{
    Inconnue,
    Primaire,   // au centre, sur toute la largeur
    Secondaire, // à gauche
    Tertiaire   // à droite
};

// Hiérarchie d'un astre : le texte du catalogue et la colonne qu'il désigne, lue une fois quand
// le texte est donné plutôt qu'à chaque astre placé.
class HierarchieAstre
{
public:
    HierarchieAstre() = default;
    HierarchieAstre(const QString& texte) : texte_(texte), rang_(rangDe(texte)) {}

    const QString& texte() const { return texte_; }
    RangHierarchie rang() const { return rang_; }
    bool isEmpty() const { return texte_.isEmpty(); }
    friend bool operator==(const HierarchieAstre& h, const QString& texte) { return h.texte_ == texte; }

private:
    // Le texte est comparé en capitales.
    static RangHierarchie rangDe(const QString& texte)
    {
        const QString h = texte.toUpper();
        if (h == QLatin1String("PRIMAIRE"))
            return RangHierarchie::Primaire;
        if (h == QLatin1String("SECONDAIRE"))
            return RangHierarchie::Secondaire;
        if (h == QLatin1String("TERTIAIRE"))
            return RangHierarchie::Tertiaire;
        return RangHierarchie::Inconnue;
    }

    QString texte_;
    RangHierarchie rang_ = RangHierarchie::Inconnue;
};

// Table de placement tenue en mémoire : une ligne par astre (ou par branche pour les barres),
// une colonne par valeur de la clé ; les cellules sont des palais ou des numéros d'astre.
struct TablePlacement
{
    struct Ligne
    {
        Ligne() = default;
        Ligne(const QString& texteCle, const QVector<int>& cases)
            : cle(texteCle), numero(texteCle.toInt()), cellules(cases)
        {
        }

        QString cle;           // numAstre ou NumBranche, en texte
        int numero = 0;        // la clé lue en nombre une fois pour toutes ; 0 si ce n'en est pas un
        QVector<int> cellules; // dans l'ordre de colonnes ; 0 pour une case vide
    };

    QString nom;
    QStringList colonnes;
    QVector<Ligne> lignes; // dans leur ordre de stockage

    // Rang d'une colonne nommée sans égard à la casse, -1 si elle n'existe pas.
    int indexColonne(const QString& colonne) const
    {
        for (int i = 0; i < colonnes.size(); ++i)
            if (memeNom(colonnes[i], colonne))
                return i;
        return -1;
    }
    const Ligne* trouveLigne(const QString& cle) const
    {
        for (const Ligne& l : lignes)
            if (memeNom(l.cle, cle))
                return &l;
        return nullptr;
    }

private:
    // Deux noms égaux sans égard à la casse ont la même longueur : elle écarte d'abord les autres.
    static bool memeNom(const QString& a, const QString& b)
    {
        return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
    }
};

// La base de référence des astres : le catalogue et les huit tables de placement.
struct ReferenceAstres
{
    Tableau<FicheAstre, 114> fiches;
    TablePlacement Primaires; // « 14Astres »
    TablePlacement Tronc;     // « AstresTronc »
    TablePlacement Branche;   // « AstresBranche »
    TablePlacement Mensuel;   // « AstresMesuels »
    TablePlacement Horaire;   // « AstresHoraires »
    TablePlacement Miracle;   // « AstresMiracle »
    TablePlacement Tuan;      // « AstreTuan »
    TablePlacement LinhThinh; // « LinhThinC »
};

// Tables des 114 astres, indicées par numéro d'astre dans l'ordre de la table ASTRES.
// La référence, les noms et la hiérarchie viennent de la base de référence : la fenêtre principale
// donne la façon de les lire (litAuBesoin), et ils se lisent au premier usage de l'un d'eux ;
// sans lecture donnée, ils sont ce qu'on y a écrit. PalaisAstre et l'état du placement, chaque
// thème les écrit.
struct TablesAstres
{
    static constexpr int kNombre = 114;

    // La lecture remplit les tables qu'elle reçoit ; elle ne sert qu'une fois.
    void litAuBesoin(std::function<void(TablesAstres&)> lecture) { lecture_ = std::move(lecture); }
    // Faux tant qu'une lecture donnée attend le premier usage.
    bool lue() const { return !lecture_; }

    ReferenceAstres& reference() { return lis().reference_; }
    const ReferenceAstres& reference() const { return lis().reference_; }
    QString& NomsChinoisAstres(int n) { return lis().nomsChinois_(n); } // nom dans sa langue
    const QString& NomsChinoisAstres(int n) const { return lis().nomsChinois_(n); }
    QString& NomsFrancaisAstres(int n) { return lis().nomsFrancais_(n); }
    const QString& NomsFrancaisAstres(int n) const { return lis().nomsFrancais_(n); }
    // Colonne de l'astre dans un palais.
    HierarchieAstre& HierarchieAstres(int n) { return lis().hierarchie_(n); }
    const HierarchieAstre& HierarchieAstres(int n) const { return lis().hierarchie_(n); }

    // Astre marqué par l'utilisateur : theme::ConstruitTablesAstres, puis la fenêtre des astres.
    Tableau<int, kNombre> MarqueAstres;
    // Palais de l'astre placé, 0 s'il ne l'est pas : le placement (PlacementAstres.cpp), effacé
    // par theme::EffaceThemePrecedent et EffaceAstresTheme.
    Tableau<int, kNombre> PalaisAstre;

    // État du placement d'un thème : theme::PlaceAstresTheme et PlaceAstrePivot ; effacé par
    // EffaceThemePrecedent.
    int PalaisAstrePivot = 0; // palais de l'Empereur Pourpre (104)
    int PalaisAstre36 = 0;    // palais du Gardien des Biens, départ du cycle des lettrés
    int PalaisBarreCoupe = 0; // la Barre de Coupe couvre ce palais et le suivant ; 0 sans barre
    int PalaisBarreNeant = 0; // de même pour la Barre de Néant
    Tableau<Tableau<int, 6>, 12> TableJoursPivot; // jours lunaires de l'Empereur, par palais
    Tableau<int, 12> ColonnesJoursPivot;

    // Posés autour des astres qui portent l'icône annuelle (PlaceAstresAnnuels, PlaceAstresMiracle,
    // CopieAstresPalais), puis rendus.
    bool PlacementAstresAnnuels = false;
    bool AstresAnnuelsEnCours = false;

    // Couleur du dernier trait tiré entre deux astres d'un couple : le cycle de couleurs se
    // poursuit d'un thème à l'autre. theme::ListeCouplesAstres.
    int IndexCouleurCouple = 0;

private:
    // Les tables sont celles de la fenêtre principale, jamais constantes par nature : seule leur
    // lecture, invisible de l'extérieur, se fait depuis un accès constant.
    TablesAstres& lis() const
    {
        auto* tables = const_cast<TablesAstres*>(this);
        if (lecture_)
            std::exchange(tables->lecture_, nullptr)(*tables);
        return *tables;
    }

    std::function<void(TablesAstres&)> lecture_;
    ReferenceAstres reference_;
    Tableau<QString, kNombre> nomsChinois_;
    Tableau<QString, kNombre> nomsFrancais_;
    Tableau<HierarchieAstre, kNombre> hierarchie_;
};
