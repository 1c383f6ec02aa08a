#include "composition/DecisionPalais.h"

#include "composition/CodesPalais.h"
#include "shared/Palais.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <algorithm>
#include <cmath>

namespace composition
{

namespace
{

// Les quatre transformations de l'année de naissance (Tứ Hóa) : la Prospérité (Lộc), l'Autorité
// (Quyền) et la Renommée (Khoa) élèvent le palais qu'elles touchent, l'Obstacle (Kỵ) l'entrave.
constexpr int kProsperite = 26;
constexpr int kAutorite = 27;
constexpr int kRenommee = 24;
constexpr int kObstacle = 25;
// Les six astres fastes (Assistants, Lettres, Nobles), avec le Gardien des Biens et le Cheval Céleste.
constexpr int kFastes[] = {58, 30, 110, 109, 78, 94, 36, 82};
// Les six néfastes (Bélier, Filet, Feu, Cloche, Vide et Rapine terrestres), avec le Châtiment Céleste.
constexpr int kNefastes[] = {32, 9, 28, 35, 15, 16, 75};
// Les astres majeurs que le Bélier ou le Feu aiguisent au lieu de les blesser, quand ils brillent.
constexpr int kMaitresDesNefastes[] = {69, 45, 67};
constexpr int kBelier = 32;
constexpr int kFeu = 28;

// Poids d'un astre selon sa nature, là où il se tient.
constexpr double kMajeurBrillant = 10; // au degré 3 à 5 : il l'emporte sur tout astre secondaire
constexpr double kMajeurTerne = 5;     // au degré 1 ou 2
constexpr double kTransformation = 3;
constexpr double kObstacleSurDechu = 5; // l'Obstacle sur un astre majeur déchu
constexpr double kCompagnon = 2;        // faste ou néfaste
constexpr double kAutreSecondaire = 1.5;
constexpr double kAutreTertiaire = 1;
constexpr double kSansAstre = 1; // texte qui ne parle au nom d'aucun astre
// Poids de la place de l'astre : le palais, puis en face, puis les trigones, puis les palais qui encadrent.
constexpr double kDansLePalais = 1;
constexpr double kEnFace = 0.5;
constexpr double kEmprunte = 0.6; // astre majeur d'en face lu par un palais vide
constexpr double kEnTrigone = 0.3;
constexpr double kEncadrant = 0.2;
// Deux néfastes ou plus dans le palais même le tirent de leur côté.
constexpr double kNefastesReunis = 2;
// La barre de l'âge : sur un palais vide, elle aide ; sur un autre, elle retient le bien comme le mal.
constexpr double kBarreAide = 1;
constexpr double kBarreRetient = 0.6;
constexpr int kAgeDesBarres = 30;
// Sous cet écart, les deux côtés se valent.
constexpr double kEcartPartage = 0.75;

template <std::size_t N> bool Parmi(int n, const int (&liste)[N])
{
    return std::find(std::begin(liste), std::end(liste), n) != std::end(liste);
}

bool Majeur(const VueTheme& ctx, int n)
{
    return n >= 1 && n <= TablesAstres::kNombre &&
           HierarchieAstre(ctx.astres.reference().fiches(n).Hierarchie).rang() == RangHierarchie::Primaire;
}

bool PalaisVide(const VueTheme& ctx, int P)
{
    return ctx.palais.TabPalais(P).AstresPrimaires(1) == 0;
}

// Le degré de l'astre majeur le plus bas du palais (0 sans astre majeur).
int DegreMajeurLePlusBas(const VueTheme& ctx, int P)
{
    const TypePalais& p = ctx.palais.TabPalais(P);
    int degre = 0;
    for (int i = 1; i <= TypePalais::kLignes && p.AstresPrimaires(i) > 0; ++i)
        if (degre == 0 || p.BrillancesPrimaires(i) < degre)
            degre = p.BrillancesPrimaires(i);
    return degre;
}

// Le poids de la place d'un astre pour la lecture du palais P.
double PoidsPlace(const VueTheme& ctx, int n, int P)
{
    const std::array<int, 4> examines = PalaisExamines(P);
    if (AstreNatalDans(ctx, n, P))
        return kDansLePalais;
    if (AstreNatalDans(ctx, n, examines[1]))
        return Majeur(ctx, n) && PalaisVide(ctx, P) ? kEmprunte : kEnFace;
    if (AstreNatalDans(ctx, n, examines[2]) || AstreNatalDans(ctx, n, examines[3]))
        return kEnTrigone;
    if (AstreNatalDans(ctx, n, P % 12 + 1) || AstreNatalDans(ctx, n, (P + 10) % 12 + 1))
        return kEncadrant;
    // Une copie de l'année lue dans son palais, ou un astre nommé par une combinaison : il parle ici.
    return kDansLePalais;
}

// Le sens où pousse un astre sur une question qui a un côté heureux : +1, -1, ou 0.
int Pousse(const VueTheme& ctx, int n, int P)
{
    if (n == kProsperite || n == kAutorite || n == kRenommee || Parmi(n, kFastes))
        return 1;
    if (n == kObstacle)
        return -1;
    if (!Parmi(n, kNefastes))
        return 0;
    // Les Sept Meurtres, le Briseur d'Armée ou le Loup Avide brillants font du Bélier ou du Feu une
    // énergie.
    if (n == kBelier || n == kFeu)
    {
        const TypePalais& p = ctx.palais.TabPalais(P);
        for (int i = 1; i <= TypePalais::kLignes && p.AstresPrimaires(i) > 0; ++i)
            if (Parmi(p.AstresPrimaires(i), kMaitresDesNefastes) && p.BrillancesPrimaires(i) >= 3 &&
                AstreNatalDans(ctx, n, P))
                return 0;
    }
    return -1;
}

void Ajoute(PoidsAxe& poids, int cote, double valeur, int astre)
{
    (cote > 0 ? poids.plus : poids.moins) += valeur;
    QVector<int>& astres = cote > 0 ? poids.astresPlus : poids.astresMoins;
    if (astre > 0 && !astres.contains(astre))
        astres.append(astre);
}

} // namespace

bool AstreNatalDans(const VueTheme& ctx, int numAstre, int q)
{
    if (q < 1 || q > 12)
        return false;
    if (numAstre == kBarreCoupe)
        return BarreCouvre(ctx.astres.PalaisBarreCoupe, q);
    if (numAstre == kBarreNeant)
        return BarreCouvre(ctx.astres.PalaisBarreNeant, q);
    const TypePalais& p = ctx.palais.TabPalais(q);
    for (int i = 1; i <= TypePalais::kLignes && p.AstresPrimaires(i) > 0; ++i)
        if (p.AstresPrimaires(i) == numAstre)
            return true;
    return PortePalais(p, numAstre, false);
}

int DegreAstre(const VueTheme& ctx, int numAstre, int NumPalais, bool annuel)
{
    if (numAstre < 1 || numAstre > TablesAstres::kNombre || NumPalais < 1 || NumPalais > 12)
        return 0;
    const auto degreDans = [&](int q, bool copieAnnuelle) -> int
    {
        const TypePalais& p = ctx.palais.TabPalais(q);
        for (int i = 1; i <= TypePalais::kLignes; ++i)
        {
            if (!copieAnnuelle && p.AstresPrimaires(i) == numAstre)
                return p.BrillancesPrimaires(i);
            if (p.AstresSecondaires(i) == numAstre && (p.AnnuelsSecondaires(i) != 0) == copieAnnuelle)
                return p.BrillancesSecondaires(i);
            if (p.AstresTertiaires(i) == numAstre && (p.AnnuelsTertiaires(i) != 0) == copieAnnuelle)
                return p.BrillancesTertiaires(i);
        }
        return -1;
    };
    if (annuel)
        if (const int d = degreDans(NumPalais, true); d >= 0)
            return d;
    const std::array<int, 4> examines = PalaisExamines(NumPalais);
    for (int q : {examines[0], examines[1]})
        if (const int d = degreDans(q, false); d >= 0)
            return d;
    for (int q = 1; q <= 12; ++q)
        if (const int d = degreDans(q, false); d >= 0)
            return d;
    return 0;
}

double PoidsAstre(const VueTheme& ctx, int n, int P)
{
    if (n < 1 || n > TablesAstres::kNombre)
        return kSansAstre;
    double base = kAutreTertiaire;
    if (Majeur(ctx, n))
        base = DegreAstre(ctx, n, P) >= 3 ? kMajeurBrillant : kMajeurTerne;
    else if (n == kObstacle)
        base = AstreNatalDans(ctx, n, P) && DegreMajeurLePlusBas(ctx, P) == 1 ? kObstacleSurDechu
                                                                              : kTransformation;
    else if (n == kProsperite || n == kAutorite || n == kRenommee)
        base = kTransformation;
    else if (Parmi(n, kFastes) || Parmi(n, kNefastes) || n == kBarreCoupe || n == kBarreNeant)
        base = kCompagnon;
    else if (HierarchieAstre(ctx.astres.reference().fiches(n).Hierarchie).rang() ==
             RangHierarchie::Secondaire)
        base = kAutreSecondaire;
    return base * PoidsPlace(ctx, n, P);
}

DecisionPalais DecidePalais(const VueTheme& ctx, const ReferenceComposition& reference, int P,
                            const QVector<AffirmationAxe>& affirmations)
{
    DecisionPalais decision;
    // Les astres qui entourent le palais et poussent d'un côté : transformations, fastes, néfastes.
    QVector<int> pousseurs;
    for (int q : PalaisExamines(P))
        for (int n = 1; n <= TablesAstres::kNombre; ++n)
            if (!pousseurs.contains(n) && Pousse(ctx, n, P) != 0 && AstreNatalDans(ctx, n, q))
                pousseurs.append(n);
    int nefastesIci = 0;
    for (int n : kNefastes)
        if (AstreNatalDans(ctx, n, P) && Pousse(ctx, n, P) < 0)
            ++nefastesIci;
    const int barreDeLAge = ctx.periodes.AgeSouei < kAgeDesBarres ? kBarreCoupe : kBarreNeant;
    const bool barre = AstreNatalDans(ctx, barreDeLAge, P);

    for (const bool periode : {false, true})
    {
        QHash<QString, PoidsAxe>& tous = periode ? decision.poidsPeriode : decision.poidsVie;
        QHash<QString, int>& cotes = periode ? decision.cotesPeriode : decision.cotesVie;
        QStringList axes;
        for (const AffirmationAxe& a : affirmations)
            if (a.periode == periode && !axes.contains(a.axe))
                axes << a.axe;
        for (const QString& axe : axes)
        {
            PoidsAxe poids;
            bool affirmePlus = false;
            bool affirmeMoins = false;
            // Les astres majeurs brillants l'emportent sur tout : s'ils tranchent, ils tranchent seuls.
            PoidsAxe majeursBrillants;
            QVector<int> parlants; // les astres dont un texte tranche la question
            for (const AffirmationAxe& a : affirmations)
            {
                if (a.periode != periode || a.axe != axe)
                    continue;
                (a.cote > 0 ? affirmePlus : affirmeMoins) = true;
                // Un astre compte une fois de chaque côté d'une question, quel que soit le nombre de
                // ses phrases.
                if (a.numAstre > 0 &&
                    (a.cote > 0 ? poids.astresPlus : poids.astresMoins).contains(a.numAstre))
                    continue;
                const double valeur = PoidsAstre(ctx, a.numAstre, P);
                Ajoute(poids, a.cote, valeur, a.numAstre);
                if (Majeur(ctx, a.numAstre) && DegreAstre(ctx, a.numAstre, P) >= 3)
                    Ajoute(majeursBrillants, a.cote, valeur, a.numAstre);
                if (a.numAstre > 0 && !parlants.contains(a.numAstre))
                    parlants.append(a.numAstre);
            }
            const LigneAxe* ligne = reference.trouveAxe(axe);
            const int faste = ligne ? ligne->Faste : 0;
            // Les textes d'une période ne se pèsent qu'entre eux : les astres de naissance ne poussent que
            // la lecture de toute la vie.
            if (faste != 0 && !periode)
            {
                for (int n : pousseurs)
                    if (!parlants.contains(n))
                        Ajoute(poids, faste * Pousse(ctx, n, P), PoidsAstre(ctx, n, P), n);
                if (nefastesIci >= 2)
                    Ajoute(poids, -faste, kNefastesReunis, 0);
                if (barre && PalaisVide(ctx, P))
                    Ajoute(poids, faste, kBarreAide, barreDeLAge);
            }
            if (barre && !PalaisVide(ctx, P))
            {
                poids.plus *= kBarreRetient;
                poids.moins *= kBarreRetient;
            }
            const auto tri = [&](QVector<int>& astres)
            {
                std::stable_sort(astres.begin(), astres.end(),
                                 [&](int a, int b) { return PoidsAstre(ctx, a, P) > PoidsAstre(ctx, b, P); });
            };
            tri(poids.astresPlus);
            tri(poids.astresMoins);

            const double ecartMajeurs = majeursBrillants.plus - majeursBrillants.moins;
            const double ecart =
                std::abs(ecartMajeurs) >= kEcartPartage ? ecartMajeurs : poids.plus - poids.moins;
            int cote = 0;
            if (affirmePlus && affirmeMoins)
                cote = std::abs(ecart) < kEcartPartage ? 0 : ecart > 0 ? 1 : -1;
            else
            {
                // Un seul côté affirmé : il tient, sauf si tout le palais pousse nettement de l'autre.
                const int affirme = affirmePlus ? 1 : -1;
                cote = ecart * affirme < 0 && std::abs(ecart) >= kEcartPartage ? -affirme : affirme;
            }
            cotes.insert(axe, cote);
            tous.insert(axe, poids);
        }
    }
    return decision;
}

} // namespace composition
