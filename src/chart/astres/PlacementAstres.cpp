#include "chart/astres/PlacementAstres.h"

#include "shared/Journal.h"

#include <QDebug>
#include <optional>

namespace theme
{

namespace
{

constexpr int kLignes = TypePalais::kLignes;

// Les douze astres de chaque cycle, dans leur ordre de placement.
constexpr int kCycleLongevite[12] = {101, 43, 53, 33, 13, 57, 5, 102, 42, 108, 62, 19};
constexpr int kCycleLettres[12] = {2, 39, 68, 98, 107, 61, 47, 22, 6, 10, 49, 55};

// Palais du Gardien des Biens de l'année d'étude, par tronc 1 à 10.
constexpr int kPalaisGardienAnnuel[10] = {3, 4, 6, 7, 6, 7, 9, 10, 12, 1};

void avertit(const QString& message)
{
    qCWarning(journal::theme).noquote() << QStringLiteral("Données des astres : ") + message;
}

bool palaisDuTheme(int p)
{
    return p >= 1 && p <= 12;
}

bool astreConnu(int n)
{
    return n >= 1 && n <= TablesAstres::kNombre;
}

bool coherente(const QString& qualitecosm)
{
    return qualitecosm.trimmed() == QLatin1String("C");
}

// La case d'un astre listé : sa colonne, sa ligne d'affichage et son rang dans la liste.
struct Case
{
    ColonneAstre colonne = ColonneAstre::Gauche;
    int ligne = 0;
    int rang = 0;
};

// Ajoute l'astre à la ligne suivante d'une colonne de côté, s'il reste une ligne.
std::optional<Case> ajouteACote(Tableau<int, kLignes>& astres, Tableau<int, kLignes>& annuels, int& compteur,
                                ColonneAstre colonne, int astre, bool annuel)
{
    const int k = compteur + 1;
    if (k > kLignes)
        return std::nullopt;
    astres(k) = astre;
    annuels(k) = annuel;
    compteur = k;
    return Case{colonne, k, k};
}

// Liste l'astre dans la colonne de sa hiérarchie. Une ligne d'un astre primaire occupe les trois
// colonnes. Un tertiaire dont la ligne atteindrait le bas de la page (99 %) passe à gauche.
// Rien n'est écrit quand la colonne est pleine ou la hiérarchie inconnue.
std::optional<Case> listeAstre(TypePalais& R, RangHierarchie h, int astre, bool annuel, double Y1, double F)
{
    if (h == RangHierarchie::Primaire)
    {
        if (R.NbPrimaires >= kLignes || R.NbLignesGauche >= kLignes || R.NbLignesDroite >= kLignes)
            return std::nullopt;
        R.AstresPrimaires(++R.NbPrimaires) = astre;
        ++R.NbLignesGauche;
        ++R.NbLignesDroite;
        return Case{ColonneAstre::Centre, R.NbLignesGauche, R.NbPrimaires};
    }
    if (h == RangHierarchie::Tertiaire && Y1 + 1.2 + 1.8 * F * (R.NbLignesDroite + 1) < 99)
        return ajouteACote(R.AstresTertiaires, R.AnnuelsTertiaires, R.NbLignesDroite, ColonneAstre::Droite,
                           astre, annuel);
    if (h != RangHierarchie::Tertiaire && h != RangHierarchie::Secondaire)
        return std::nullopt;
    return ajouteACote(R.AstresSecondaires, R.AnnuelsSecondaires, R.NbLignesGauche, ColonneAstre::Gauche,
                       astre, annuel);
}

void ecritBrillance(TypePalais& R, const Case& c, int grade)
{
    switch (c.colonne)
    {
    case ColonneAstre::Centre:
        R.BrillancesPrimaires(c.rang) = grade;
        break;
    case ColonneAstre::Gauche:
        R.BrillancesSecondaires(c.rang) = grade;
        break;
    case ColonneAstre::Droite:
        R.BrillancesTertiaires(c.rang) = grade;
        break;
    }
}

void signaleNonPlace(int astre, int palais, const QString& raison)
{
    avertit(QStringLiteral("astre %1 non placé dans le palais %2 : %3").arg(astre).arg(palais).arg(raison));
}

// Une inscription : où et comment un astre est listé et tracé.
struct Inscription
{
    int numero = 0;          // palais du thème, ou cadre en copie
    int palaisBrillance = 0; // palais du thème dont la colonne de brillance s'applique
    bool copie = false;      // en copie, ni PalaisAstre ni la brillance du thème ne changent
    int astre = 0;
    const HierarchieAstre* hierarchie = nullptr;
    TypeCadre cadre; // rectangle du palais ou du cadre ; son haut décide du bas de la page
    Couleur couleur = kCouleurAstre;
    bool gras = false;
    bool centre = false;
};

// Ce qui est commun à tous les astres : lister l'astre dans le palais R, garder son palais et
// sa brillance, puis le confier au tracé.
void inscrit(ChantierAstres& c, TypePalais& R, const Inscription& i)
{
    const std::optional<Case> place = listeAstre(R, i.hierarchie->rang(), i.astre,
                                                 c.astres.AstresAnnuelsEnCours, i.cadre.Y1, c.FacteurEchelle);
    if (!place)
    {
        signaleNonPlace(
            i.astre, i.numero,
            QStringLiteral("colonne pleine ou hiérarchie « %1 » inconnue").arg(i.hierarchie->texte()));
        return;
    }
    const int grade = c.astres.reference().fiches(i.astre).Brillances(i.palaisBrillance);
    if (!i.copie)
    {
        c.astres.PalaisAstre(i.astre) = i.numero;
        ecritBrillance(R, *place, grade);
    }
    if (c.trace)
    {
        AstreInscrit a;
        a.palais = i.numero;
        a.palaisCopie = i.copie ? i.palaisBrillance : 0;
        a.cadre = i.cadre;
        a.echelle = c.FacteurEchelle;
        a.astre = i.astre;
        a.colonne = place->colonne;
        a.ligne = place->ligne;
        a.brillance = grade;
        a.couleur = i.couleur;
        a.centre = i.centre;
        a.gras = i.gras;
        a.placementAnnuel = c.astres.PlacementAstresAnnuels;
        a.annuelEnCours = c.astres.AstresAnnuelsEnCours;
        c.trace->ecritAstre(a);
    }
}

// L'Empereur et les astres majeurs : au centre du palais, en gras, dans leur couleur propre,
// quelle que soit leur hiérarchie.
void inscritAuCentre(ChantierAstres& c, int p, int astre)
{
    Inscription i;
    i.numero = p;
    i.palaisBrillance = p;
    i.astre = astre;
    static const HierarchieAstre kPrimaire(QStringLiteral("PRIMAIRE"));
    i.hierarchie = &kPrimaire;
    i.cadre = c.cadres(p);
    i.couleur = kCouleurAstreCentral;
    i.gras = true;
    i.centre = true;
    inscrit(c, c.palais(p), i);
}

// Range le jour d dans le palais p, puis d + NumCuc dans le palais suivant, et ainsi de suite
// jusqu'au trentième jour.
void RemplitTablePivot(TablesAstres& a, int p, int d, int NumCuc)
{
    for (int v = d; v <= 30; v += NumCuc, p = PalaisSuivant(p, 1))
    {
        int& colonne = a.ColonnesJoursPivot(p);
        if (colonne > 6)
            return;
        a.TableJoursPivot(p)(colonne++) = v;
    }
}

void placeCycle(ChantierAstres& c, const int (&cycle)[12], int depart, const QString& qualitecosm)
{
    const int pas = coherente(qualitecosm) ? 1 : -1;
    int s = depart;
    for (int astre : cycle)
    {
        PlaceAstre(c, s, astre, kCouleurAstre);
        s = PalaisSuivant(s, pas);
    }
}

// L'astre est-il dans une des listes du palais ?
bool listeDansLePalais(const TypePalais& R, int astre)
{
    for (int j = 1; j <= kLignes; ++j)
        if (R.AstresTertiaires(j) == astre || R.AstresPrimaires(j) == astre ||
            R.AstresSecondaires(j) == astre)
            return true;
    return false;
}

// Palais de l'astre dont un autre se déduit ; sans palais, l'autre reste non placé et on le dit.
// Le palais gardé à son placement suffit quand il liste bien l'astre ; les listes de tous les
// palais ne sont parcourues qu'à défaut.
int palaisDeLAncre(const ChantierAstres& c, int ancre, int astre)
{
    const int garde = astreConnu(ancre) ? c.astres.PalaisAstre(ancre) : 0;
    const int p = palaisDuTheme(garde) && listeDansLePalais(c.palais(garde), ancre)
                      ? garde
                      : PalaisDansListes(c.palais, ancre);
    if (p == 0)
        avertit(QStringLiteral("astre %1 non placé : l'astre %2 dont il se déduit n'est dans aucun palais")
                    .arg(astre)
                    .arg(ancre));
    return p;
}

// Un astre compté depuis le palais d'un autre.
void placeDepuisAstre(ChantierAstres& c, int astre, int ancre, int valeur, int formule)
{
    if (const int p = palaisDeLAncre(c, ancre, astre); p != 0)
        PlaceAstre(c, CalculePalaisFormule(p, valeur, formule), astre, kCouleurAstre);
}

// Cellule d'une ligne dans la colonne nommée ; 0 quand la ligne ou la colonne manque.
int cellule(const TablePlacement& table, const QString& cle, const QString& colonne)
{
    const TablePlacement::Ligne* ligne = table.trouveLigne(cle);
    const int i = table.indexColonne(colonne);
    if (ligne == nullptr || i < 0 || i >= ligne->cellules.size())
    {
        avertit(QStringLiteral("table %1 : pas de case pour %2 dans la colonne « %3 »")
                    .arg(table.nom, cle, colonne));
        return 0;
    }
    return ligne->cellules[i];
}

// Premier palais dont la maison porte ce nom ; 0 s'il n'y en a pas.
int palaisDeLaMaison(const TabPalaisType& palais, const QString& maison)
{
    for (int p = 1; p <= 12; ++p)
        if (QStringView(palais(p).NomSecteur).trimmed() == maison)
            return p;
    return 0;
}

// Colonne d'un tableau par heure de naissance : le nom de l'heure en capitales.
QString colonneHeure(const TablesNoms& noms, int heure)
{
    return palaisDuTheme(heure) ? noms.NomsHeures(heure).toUpper() : QString();
}

} // namespace

int PalaisSuivant(int p, int pas)
{
    return (((p - 1 + pas) % 12) + 12) % 12 + 1;
}

int CalculePalaisFormule(int ValeurA, int ValeurB, int NumFormule)
{
    const int A = ValeurA;
    const int B = ValeurB;
    // Palais de départ du groupe de la branche de l'année.
    static constexpr int kDepartGroupe[5] = {0, 3, 4, 2, 10};
    const int T = B >= 1 && B <= 4 ? kDepartGroupe[B] : 0;
    // Reste du signe du dividende, comme l'opérateur Mod ; le thème n'y passe que des dividendes positifs.
    switch (NumFormule)
    {
    case 1:
        return ((A + B - 2) % 12) + 1;
    case 2:
        return ((A + B + 9) % 12) + 1;
    case 3:
        return ((A - B + 13) % 12) + 1;
    case 4:
        return ((A + B) % 12) + 1;
    case 5:
        return ((A + B + 6) % 12) + 1;
    case 6:
        return ((A - B + 12) % 12) + 1;
    case 7:
        return ((T - A + 12) % 12) + 1;
    case 8:
        return ((A + T - 2) % 12) + 1;
    default:
        return 0;
    }
}

int PalaisDansListes(const TabPalaisType& palais, int numAstre)
{
    if (numAstre <= 0)
        return 0;
    for (int i = 1; i <= 12; ++i)
        if (listeDansLePalais(palais(i), numAstre))
            return i;
    return 0;
}

void EffaceAstresTheme(TablesAstres& astres, TabPalaisType& palais, TabPalaisAnnexesType& annexes)
{
    for (int n = 1; n <= 104; ++n)
        astres.PalaisAstre(n) = 0;
    // Les brillances ne sont pas effacées : chaque astre placé écrit la sienne.
    auto videListes = [](TypePalais& R)
    {
        R.AstresSecondaires.remplit(0);
        R.AstresPrimaires.remplit(0);
        R.AstresTertiaires.remplit(0);
        R.NbLignesGauche = 0;
        R.NbPrimaires = 0;
        R.NbLignesDroite = 0;
    };
    for (TypePalais& R : palais)
    {
        videListes(R);
        R.AnnuelsSecondaires.remplit(0);
        R.AnnuelsTertiaires.remplit(0);
    }
    for (TypePalais& R : annexes)
        videListes(R);
}

void PlaceAstre(ChantierAstres& c, int NumPalais, int NumeroAstre, Couleur CouleurTexte, bool gras)
{
    if (!astreConnu(NumeroAstre))
    {
        avertit(QStringLiteral("astre %1 inconnu, non placé").arg(NumeroAstre));
        return;
    }
    if (!palaisDuTheme(NumPalais))
    {
        signaleNonPlace(NumeroAstre, NumPalais, QStringLiteral("ce palais n'existe pas"));
        return;
    }
    Inscription i;
    i.numero = NumPalais;
    i.palaisBrillance = NumPalais;
    i.astre = NumeroAstre;
    i.hierarchie = &c.astres.HierarchieAstres(NumeroAstre);
    i.cadre = c.cadres(NumPalais);
    i.couleur = CouleurTexte;
    i.gras = gras;
    inscrit(c, c.palais(NumPalais), i);
}

void CopieAstre(ChantierAstres& c, TabPalaisAnnexesType& annexes, const Tableau<TypeCadre, 10>& cadres,
                int numCadre, int NumPalaisCopie, int NumeroAstre, Couleur CouleurTexte)
{
    if (!astreConnu(NumeroAstre) || !palaisDuTheme(NumPalaisCopie) ||
        !TabPalaisAnnexesType::contient(numCadre))
    {
        avertit(QStringLiteral("copie de l'astre %1 du palais %2 dans le cadre %3 impossible")
                    .arg(NumeroAstre)
                    .arg(NumPalaisCopie)
                    .arg(numCadre));
        return;
    }
    Inscription i;
    i.numero = numCadre;
    i.palaisBrillance = NumPalaisCopie;
    i.copie = true;
    i.astre = NumeroAstre;
    i.hierarchie = &c.astres.HierarchieAstres(NumeroAstre);
    i.cadre = cadres(numCadre);
    i.couleur = CouleurTexte;
    inscrit(c, annexes(numCadre), i);
}

void PlaceAstrePivot(ChantierAstres& c, int NumCuc, int JourChinNaissance)
{
    TablesAstres& a = c.astres;
    for (int p = 1; p <= 12; ++p)
    {
        a.ColonnesJoursPivot(p) = 1;
        a.TableJoursPivot(p).remplit(0);
    }
    a.PalaisAstrePivot = 0;

    // Palais du jour lunaire d, pour d = 1 à NumCuc.
    static constexpr int kGraines[5][6] = {
        {2, 3}, {5, 2, 3}, {12, 5, 2, 3}, {7, 12, 5, 2, 3}, {10, 7, 12, 5, 2, 3},
    };
    if (NumCuc >= 2 && NumCuc <= 6)
        for (int d = 1; d <= NumCuc; ++d)
            RemplitTablePivot(a, kGraines[NumCuc - 2][d - 1], d, NumCuc);

    for (int p = 1; p <= 12 && a.PalaisAstrePivot == 0; ++p)
        for (int col = 1; col <= 6; ++col)
            if (a.TableJoursPivot(p)(col) == JourChinNaissance)
            {
                a.PalaisAstrePivot = p;
                break;
            }
    if (a.PalaisAstrePivot == 0)
    {
        avertit(QStringLiteral("aucun palais pour l'Empereur Pourpre (bureau %1, jour lunaire %2)")
                    .arg(NumCuc)
                    .arg(JourChinNaissance));
        return;
    }
    inscritAuCentre(c, a.PalaisAstrePivot, 104);
}

void PlaceAstresPrimaires(ChantierAstres& c)
{
    const int pivot = c.astres.PalaisAstrePivot;
    if (!palaisDuTheme(pivot))
    {
        avertit(
            QStringLiteral("les astres majeurs ne sont pas placés : l'Empereur Pourpre n'a pas de palais"));
        return;
    }
    const TablePlacement& table = c.astres.reference().Primaires;
    const int colonne = table.indexColonne(QStringLiteral("Palais") + QString::number(pivot));
    if (colonne < 0)
    {
        avertit(QStringLiteral("table %1 : colonne Palais%2 absente").arg(table.nom).arg(pivot));
        return;
    }
    for (const TablePlacement::Ligne& ligne : table.lignes)
    {
        const int n = ligne.numero;
        const int p = ligne.cellules.value(colonne);
        if (!astreConnu(n) || !palaisDuTheme(p))
        {
            signaleNonPlace(n, p, QStringLiteral("ligne de la table %1 invalide").arg(table.nom));
            continue;
        }
        inscritAuCentre(c, p, n);
    }
}

void PlaceAstresTable(ChantierAstres& c, const TablePlacement& table, const QString& Colonne)
{
    const int colonne = table.indexColonne(Colonne);
    if (colonne < 0)
    {
        avertit(
            QStringLiteral("table %1 : colonne « %2 » absente, aucun astre placé").arg(table.nom, Colonne));
        return;
    }
    for (const TablePlacement::Ligne& ligne : table.lignes)
    {
        int n = ligne.numero;
        const int p = ligne.cellules.value(colonne);
        if (n == 36)
            c.astres.PalaisAstre36 = p;
        // Avec les heures Darinko, les deux astres nobles du tronc échangent leurs palais.
        if (c.options.HeuresDarinko && (n == 84 || n == 85))
            n = n == 84 ? 85 : 84;
        if (n == 99)
        {
            // Ce n'est pas un astre : le palais où commence la Barre de Coupe.
            if (!palaisDuTheme(p))
            {
                avertit(QStringLiteral("table %1 : palais %2 de la Barre de Coupe invalide")
                            .arg(table.nom)
                            .arg(p));
                continue;
            }
            c.astres.PalaisBarreCoupe = p;
            if (c.trace)
                c.trace->ecritBarre(p, QStringLiteral("B/C"));
            continue;
        }
        PlaceAstre(c, p, n, kCouleurAstre);
    }
}

void PlaceCycleCuc(ChantierAstres& c, int NumCuc, const QString& qualitecosm)
{
    if (NumCuc < 2 || NumCuc > 6)
    {
        avertit(QStringLiteral("bureau des éléments %1 invalide : cycle de longévité non placé").arg(NumCuc));
        return;
    }
    static constexpr int kDepart[5] = {9, 12, 6, 9, 3};
    // À rebours avec les heures Darinko, le cycle part quatre palais plus loin.
    static constexpr int kDepartDarinko[5] = {1, 4, 10, 1, 7};
    const bool decale = c.options.HeuresDarinko && !coherente(qualitecosm);
    placeCycle(c, kCycleLongevite, decale ? kDepartDarinko[NumCuc - 2] : kDepart[NumCuc - 2], qualitecosm);
}

void PlaceCycleAstre36(ChantierAstres& c, const QString& qualitecosm)
{
    if (!palaisDuTheme(c.astres.PalaisAstre36))
    {
        avertit(QStringLiteral("le Gardien des Biens (36) n'a pas de palais : cycle des lettrés non placé"));
        return;
    }
    placeCycle(c, kCycleLettres, c.astres.PalaisAstre36, qualitecosm);
}

void PlaceAstresMiracle(ChantierAstres& c, const QString& TroncAnnee)
{
    const TablePlacement& table = c.astres.reference().Miracle;
    const int colonne = table.indexColonne(TroncAnnee);
    if (colonne < 0)
    {
        avertit(QStringLiteral("table %1 : colonne « %2 » absente, aucune transformation placée")
                    .arg(table.nom, TroncAnnee));
        return;
    }
    for (const TablePlacement::Ligne& ligne : table.lignes)
    {
        const int n = ligne.numero;
        const int p = palaisDeLAncre(c, ligne.cellules.value(colonne), n);
        if (p == 0)
            continue;
        c.astres.PlacementAstresAnnuels = true;
        PlaceAstre(c, p, n, kCouleurMiracle, true);
        c.astres.PlacementAstresAnnuels = false;
    }
}

void PlaceAstresCalcules(ChantierAstres& c, const NaissanceAstres& naissance)
{
    const int branche = naissance.NumBrancheAnnee;
    const int heure = naissance.HeureChinNaissance;
    const int d = ((naissance.JourChinNaissance - 1) % 12) + 1; // jour lunaire ramené à 1..12
    const bool sensDesBranches = coherente(naissance.qualitecosm);

    PlaceAstre(c, CalculePalaisFormule(naissance.NumPalaisDestin, branche, 1), 89, kCouleurAstre);
    PlaceAstre(c, CalculePalaisFormule(naissance.NumPalaisMaturite, branche, 1), 90, kCouleurAstre);
    placeDepuisAstre(c, 4, 30, d, 6);
    placeDepuisAstre(c, 59, 58, d, 1);
    placeDepuisAstre(c, 1, 110, d, 2);
    placeDepuisAstre(c, 86, 109, d, 3);

    const int groupe = ((branche - 1) % 4) + 1;
    PlaceAstre(c, CalculePalaisFormule(heure, groupe, sensDesBranches ? 8 : 7), 28, kCouleurAstre);

    const QString cleLinh =
        (sensDesBranches ? QStringLiteral("C") : QStringLiteral("I")) + QString::number(branche);
    PlaceAstre(c, cellule(c.astres.reference().LinhThinh, cleLinh, colonneHeure(c.noms, heure)), 35,
               kCouleurAstre);

    // Đẩu Quân : du palais du Grand Maître de l'Année, à rebours jusqu'au mois, puis jusqu'à l'heure.
    if (const int i = palaisDeLAncre(c, 66, 12); i != 0)
        PlaceAstre(c, CalculePalaisFormule(i, CalculePalaisFormule(heure, naissance.MoisChinNaissance, 6), 1),
                   12, kCouleurAstre);

    const int neant = cellule(c.astres.reference().Tuan, QString::number(branche), naissance.TroncAnnee);
    if (palaisDuTheme(neant))
    {
        c.astres.PalaisBarreNeant = neant;
        if (c.trace)
            c.trace->ecritBarre(neant, QStringLiteral("B/N"));
    }
    else
        avertit(QStringLiteral("palais %1 de la Barre de Néant invalide").arg(neant));

    PlaceAstre(c, palaisDeLaMaison(c.palais, c.noms.NomsPalais(6)), 91, kCouleurAstre);
    PlaceAstre(c, palaisDeLaMaison(c.palais, c.noms.NomsPalais(8)), 88, kCouleurAstre);
    PlaceAstre(c, 5, 80, kCouleurAstre);
    PlaceAstre(c, 11, 17, kCouleurAstre);
}

void PlaceAstresAnnuels(ChantierAstres& c, int brancheEtude, int troncEtude)
{
    if (!palaisDuTheme(brancheEtude) || troncEtude < 1 || troncEtude > 10)
    {
        avertit(QStringLiteral("année d'étude invalide (branche %1, tronc %2) : astres annuels non placés")
                    .arg(brancheEtude)
                    .arg(troncEtude));
        return;
    }
    const int b = brancheEtude;
    const int gardien = kPalaisGardienAnnuel[troncEtude - 1];
    // Thiên Mã : Dần pour Thân-Tý-Thìn, Hợi pour Tỵ-Dậu-Sửu, Thân pour Dần-Ngọ-Tuất, Tỵ pour Hợi-Mão-Mùi.
    static constexpr int kCheval[4] = {6, 3, 12, 9};
    // Le palais de chaque astre de kAstresAnnuels, dans le même ordre.
    const int palais[9] = {
        b,
        ((b + 1) % 12) + 1,
        ((b + 7) % 12) + 1,
        ((b + 5) % 12) + 1,
        ((19 - b) % 12) + 1,
        kCheval[b % 4],
        gardien,
        PalaisSuivant(gardien, -1),
        PalaisSuivant(gardien, 1),
    };
    c.astres.AstresAnnuelsEnCours = true;
    c.astres.PlacementAstresAnnuels = true;
    for (int i = 0; i < 9; ++i)
        PlaceAstre(c, palais[i], kAstresAnnuels[i], kCouleurAstre);
    c.astres.AstresAnnuelsEnCours = false;
    c.astres.PlacementAstresAnnuels = false;
}

void PlaceAstresTheme(ChantierAstres& c, const NaissanceAstres& naissance)
{
    TablesAstres& a = c.astres;
    // Aucune valeur d'un thème précédent ne doit servir de départ à celui-ci.
    a.PalaisAstrePivot = 0;
    a.PalaisAstre36 = 0;
    a.PalaisBarreCoupe = 0;
    a.PalaisBarreNeant = 0;

    PlaceAstrePivot(c, naissance.NumCuc, naissance.JourChinNaissance);
    PlaceAstresPrimaires(c);

    // La colonne de la première branche s'écrit sans accent.
    static const QString kPremiereBranche = QStringLiteral("Tî").toUpper();
    const QString branche =
        naissance.BrancheAnnee.toUpper() == kPremiereBranche ? QStringLiteral("Ti") : naissance.BrancheAnnee;
    PlaceAstresTable(c, a.reference().Tronc, naissance.TroncAnnee);
    PlaceAstresTable(c, a.reference().Branche, branche);
    PlaceAstresTable(c, a.reference().Mensuel, QString::number(naissance.MoisChinNaissance));
    PlaceAstresTable(c, a.reference().Horaire, colonneHeure(c.noms, naissance.HeureChinNaissance));

    PlaceCycleCuc(c, naissance.NumCuc, naissance.qualitecosm);
    PlaceCycleAstre36(c, naissance.qualitecosm);
    PlaceAstresMiracle(c, naissance.TroncAnnee);
    PlaceAstresCalcules(c, naissance);
}

} // namespace theme
