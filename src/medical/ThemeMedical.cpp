#include "medical/ThemeMedical.h"

#include "drawing/AidesTexte.h"
#include "drawing/Textes.h"
#include "persons/Personne.h"
#include "platform/db/ControlesDonnees.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Options.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace medical
{

namespace
{

// Angles des bords de la marque de la Terre, depuis la verticale montante vers la droite, en
// radians (50° et 40°).
constexpr double kAngleA = 0.87266;
constexpr double kAngleB = 0.69813;
// Place laissée au-dessus du cercle des énergies pour « CHAO YIN », en twips.
constexpr double kPlaceHautCercle = 700;

// Les marques des énergies, en twips : rayon des disques, demi-côté des carrés et des triangles.
constexpr double kRayonDisque = 80;
constexpr double kDemiCote = 60;
// Les marques se tiennent à cette distance du bord du cercle, dedans ou dehors : le bord reste à
// la marque du tronc, qui le chevauche sur 100 twips de chaque côté.
constexpr double kEcartBord = 250;
// Les marques d'une même énergie se posent côte à côte le long du cercle, à ce pas.
constexpr double kPasMarques = 240;
// Les noms des méridiens, au-delà des marques du dehors.
constexpr double kEcartNoms = 550;
// Corps de la lettre blanche d'un disque et de la légende, en points.
constexpr double kCorpsLettre = 6;
constexpr double kCorpsLegende = 8;

// La place d'une énergie : un rayon du cercle (angle en degrés depuis la verticale montante vers la
// droite) et le côté du bord, -1 dedans, +1 dehors. Les deux énergies d'un pôle partagent leur
// rayon ; à l'ouest, deux pôles se partagent le côté, l'un au-dessus de l'autre.
struct PlaceCercle
{
    double angle;
    int cote;
};
constexpr std::array<PlaceCercle, 12> kPlaces = {{
    {-110, -1}, // 1 : ouest, dedans, en bas
    {-70, -1},  // 2 : ouest, dedans, en haut
    {45, 1},    // 3 : nord-est, dehors
    {90, 1},    // 4 : est, dehors
    {90, -1},   // 5 : est, dedans
    {45, -1},   // 6 : nord-est, dedans
    {0, -1},    // 7 : nord, dedans
    {180, 1},   // 8 : sud, dehors
    {180, -1},  // 9 : sud, dedans
    {0, 1},     // 10 : nord, dehors
    {-70, 1},   // 11 : ouest, dehors, en haut
    {-110, 1},  // 12 : ouest, dehors, en bas
}};

// Les noms des six méridiens, chacun sur le rayon de son pôle.
constexpr std::array<std::pair<const char*, double>, 6> kNomsMeridiens = {{{"TAE YIN", 45},
                                                                           {"YANG MING", 90},
                                                                           {"CHAO YIN", 0},
                                                                           {"TAE YANG", 180},
                                                                           {"TSUE YIN", -70},
                                                                           {"CHAO YANG", -110}}};

struct Cercle
{
    double Xc = 0;
    double Yc = 0;
    double R = 0;

    // Le point à `distance` du centre sur le rayon de cet angle.
    QPointF point(double angle, double distance) const
    {
        const double a = qDegreesToRadians(angle);
        return {Xc + std::sin(a) * distance, Yc - std::cos(a) * distance};
    }
    // La direction du cercle en ce point, dans le sens des aiguilles d'une montre.
    static QPointF tangente(double angle)
    {
        const double a = qDegreesToRadians(angle);
        return {std::cos(a), std::sin(a)};
    }
};

QString Texte(const plateforme::Recordset& r, const char* champ)
{
    const QVariant v = r.Fields(QString::fromLatin1(champ));
    return v.isNull() ? QString() : v.toString();
}

int Entier(const plateforme::Recordset& r, const char* champ)
{
    return personnes::EntierChamp(r.Fields(QString::fromLatin1(champ))).value_or(0);
}

// Les six pôles, chacun une place du cercle.
constexpr std::array<std::pair<int, int>, 6> kPoles = {{{1, 12}, {2, 11}, {7, 10}, {3, 6}, {4, 5}, {8, 9}}};

QString Point(double x, double y)
{
    return QString::number(x, 'f', 2) + QLatin1Char(' ') + QString::number(y, 'f', 2);
}

// La marque blanche du tronc de l'année, à cheval sur le bord du cercle.
void DessineMarqueTronc(page::ControlePage& planche, int energieTronc, double Xc, double Yc, double R)
{
    switch (energieTronc)
    {
    case 1:
        planche.DrawRectangle(Xc - R, Yc - 100, Xc - R + 100, Yc + 100);
        break;
    case 2:
        planche.DrawRectangle(Xc - R - 100, Yc - 100, Xc - R, Yc + 100);
        break;
    case 3:
        planche.DrawRectangle(Xc - 100, Yc - R - 100, Xc + 100, Yc - R);
        break;
    case 4:
        planche.DrawRectangle(Xc - 100, Yc - R, Xc + 100, Yc - R + 100);
        break;
    case 5:
    case 6:
    {
        const double r2 = energieTronc == 5 ? R - 100 : R + 100;
        const auto sur = [&](double angle, double rayon)
        { return Point(Xc + std::sin(angle) * rayon, Yc - std::cos(angle) * rayon); };
        planche.Polygon(sur(kAngleA, R) + QLatin1Char(',') + sur(kAngleB, R) + QLatin1Char(',') +
                        sur(kAngleB, r2) + QLatin1Char(',') + sur(kAngleA, r2));
        break;
    }
    case 7:
        planche.DrawRectangle(Xc + R - 100, Yc - 100, Xc + R, Yc + 100);
        break;
    case 8:
        planche.DrawRectangle(Xc + R, Yc - 100, Xc + R + 100, Yc + 100);
        break;
    case 9:
        planche.DrawRectangle(Xc - 100, Yc + R - 100, Xc + 100, Yc + R);
        break;
    case 10:
        planche.DrawRectangle(Xc - 100, Yc + R, Xc + 100, Yc + R + 100);
        break;
    default:
        break;
    }
}

bool EstUnDesSix(const EnergiesMedicales& e, int i)
{
    return i == e.EnergieAnnee || i == e.EnergieMois || i == e.EnergieHeure || i == e.CarenceAnnee ||
           i == e.CarenceMois || i == e.CarenceHeure;
}

// Les textes de référence entrent dans le texte riche tels qu'ils sont rangés ; une ligne
// absente donne un nom vide plutôt qu'un rapport interrompu.
QString Champ(const LigneEnergie* ligne, QString LigneEnergie::*champ)
{
    return ligne ? ligne->*champ : QString();
}

QString Nettoye(const LigneEnergie* ligne, QString LigneEnergie::*champ)
{
    return texte::NettoieTexte(Champ(ligne, champ));
}

} // namespace

const LigneEnergie* TableEnergies::parEnergie(int NumEnergie) const
{
    for (const LigneEnergie& l : energies)
        if (l.NumEnergie == NumEnergie)
            return &l;
    return nullptr;
}

const LigneEnergie* TableEnergies::parCarence(int NumCarence) const
{
    for (const LigneEnergie& l : energies)
        if (l.NumCarence == NumCarence)
            return &l;
    return nullptr;
}

const LigneEnergie* TableEnergies::parTronc(const QString& Carence) const
{
    for (const LigneEnergie& l : troncs)
        if (l.Carence == Carence)
            return &l;
    return nullptr;
}

TableEnergies LitTableEnergies(const Contexte& ctx, plateforme::Recordset& ELEMENTS)
{
    // Les textes de la base passent par la résolution de leurs marques (genre du natif, astres).
    const auto resolu = [&ctx](QString t) { return dessin::MarqueNomsAstresRtf(ctx.vueTheme(), t); };
    TableEnergies table;
    if (!ELEMENTS.estOuvert() || ELEMENTS.RecordCount() == 0)
    {
        qCWarning(journal::medical, "Thème médical : table ELEMENTS absente ou vide");
        return table;
    }
    const bool surUneLigne = !ELEMENTS.estBOF() && !ELEMENTS.estEOF();
    const qint64 signet = surUneLigne ? ELEMENTS.Bookmark() : 0;
    for (ELEMENTS.MoveFirst(); !ELEMENTS.estEOF(); ELEMENTS.MoveNext())
    {
        const int sorte = Entier(ELEMENTS, "TypeEnergie");
        if (sorte != 2 && sorte != 3)
            continue;
        LigneEnergie l{Entier(ELEMENTS, "NumEnergie"),
                       Entier(ELEMENTS, "NumCarence"),
                       Texte(ELEMENTS, "Carence"),
                       Texte(ELEMENTS, "Element"),
                       resolu(Texte(ELEMENTS, "Description")),
                       resolu(Texte(ELEMENTS, "DescriptionCarence"))};
        (sorte == 2 ? table.energies : table.troncs).push_back(std::move(l));
    }
    if (surUneLigne)
        ELEMENTS.allerAuSignet(signet);
    return table;
}

bool FormentPole(int a, int b)
{
    for (const auto& [p, q] : kPoles)
        if ((a == p && b == q) || (a == q && b == p))
            return true;
    return false;
}

bool DuCoteDeLElement(int EnergieElementAnnee, int i)
{
    switch ((EnergieElementAnnee + 1) / 2)
    {
    case 1:
        return i == 1 || i == 2 || i == 11 || i == 12; // Bois, à l'ouest
    case 2:
        return i == 7 || i == 10; // Feu, au nord
    case 3:
        return i == 3 || i == 6; // Terre, au nord-est
    case 4:
        return i == 4 || i == 5; // Métal, à l'est
    case 5:
        return i == 8 || i == 9; // Eau, au sud
    default:
        return false;
    }
}

EnergiesMedicales CalculeEnergies(const TableEnergies& table, int SECTEURPERSO, int NumSigneMois,
                                  int HeureChinNaissance, const QString& TroncAnneeNatale)
{
    EnergiesMedicales e;
    const auto lit = [&](int numero, int& energie, int& carence)
    {
        if (const LigneEnergie* l = table.parEnergie(numero))
        {
            energie = l->NumEnergie;
            carence = l->NumCarence;
        }
        else
            qCWarning(journal::medical, "Thème médical : aucune énergie %d dans ELEMENTS", numero);
    };
    lit(SECTEURPERSO, e.EnergieAnnee, e.CarenceAnnee);
    lit(NumSigneMois, e.EnergieMois, e.CarenceMois);
    lit(HeureChinNaissance, e.EnergieHeure, e.CarenceHeure);
    if (const LigneEnergie* l = table.parTronc(TroncAnneeNatale))
        e.EnergieElementAnnee = l->NumEnergie;
    else
        qCWarning(journal::medical, "Thème médical : aucun tronc « %s » dans ELEMENTS",
                  qUtf8Printable(TroncAnneeNatale));
    return e;
}

int NumAspectQualite(bool Homme, const QString& qualitecosm)
{
    const bool coherente = qualitecosm == QLatin1String("C");
    if (Homme)
        return coherente ? 3 : 4;
    return coherente ? 1 : 2;
}

EntreesThemeMedical LitEntreesThemeMedical(const Contexte& ctx, plateforme::ControlesDonnees& donnees)
{
    EntreesThemeMedical entrees;
    entrees.SECTEURPERSO = Entier(donnees.PERSONNE, "SECTEURPERSO");
    entrees.qualitecosm = Texte(donnees.PERSONNE, "qualitecosm");
    entrees.NumSigneMois = ctx.calendrier.NumSigneMois;
    entrees.HeureChinNaissance = ctx.theme.HeureChinNaissance;
    entrees.TroncAnneeNatale = ctx.calendrier.TroncAnneeNatale;
    entrees.TexteQualiteCosmique = ctx.calendrier.TexteQualiteCosmique;
    entrees.Homme = ctx.panneauNaissance.Homme;

    plateforme::Recordset& aspects = donnees.ASPECTS;
    if (!aspects.estOuvert() || !aspects.aChamp(QStringLiteral("TypeAspect")))
        return entrees;
    const bool surUneLigne = !aspects.estBOF() && !aspects.estEOF();
    const qint64 signet = surUneLigne ? aspects.Bookmark() : 0;
    const auto lit = [&](int numero) -> QString
    {
        const auto critere = [numero](const plateforme::Recordset& r)
        {
            return personnes::EntierChamp(r.Fields(QStringLiteral("TypeAspect"))) == -1 &&
                   personnes::EntierChamp(r.Fields(QStringLiteral("NumAspect"))) == numero;
        };
        if (aspects.FindFirst(critere))
        {
            QString texte = texte::NettoieTexte(Texte(aspects, "Description"));
            return dessin::MarqueNomsAstresRtf(ctx.vueTheme(), texte);
        }
        qCWarning(journal::medical, "Thème médical : aucun texte de qualité cosmique %d (ASPECTS)", numero);
        return {};
    };
    entrees.introductionQualite = lit(0);
    for (int k = 1; k <= 4; ++k)
        entrees.textesQualite[k - 1] = lit(k);
    if (surUneLigne)
        aspects.allerAuSignet(signet);
    return entrees;
}

namespace
{

// Une marque du cercle : 1 disque (énergie de l'année, du mois ou de l'heure, sa lettre dedans),
// 2 carré (carence), 3 triangle (tendance à la carence).
struct Marque
{
    int energie;
    int forme;
    QString lettre;
};

// Les marques du thème, dans l'ordre où elles se dessinent : les trois disques, les carences qui ne
// tombent pas sur l'énergie d'un autre disque, puis un triangle pour chaque énergie qui n'est
// aucun des six nombres.
std::vector<Marque> MarquesDuCercle(const EnergiesMedicales& e)
{
    std::vector<Marque> m = {{e.EnergieAnnee, 1, QStringLiteral("A")},
                             {e.EnergieMois, 1, QStringLiteral("M")},
                             {e.EnergieHeure, 1, QStringLiteral("H")}};
    if (e.CarenceAnnee != e.EnergieMois && e.CarenceAnnee != e.EnergieHeure)
        m.push_back({e.CarenceAnnee, 2, {}});
    if (e.CarenceMois != e.EnergieAnnee && e.CarenceMois != e.EnergieHeure)
        m.push_back({e.CarenceMois, 2, {}});
    if (e.CarenceHeure != e.EnergieMois && e.CarenceHeure != e.EnergieAnnee)
        m.push_back({e.CarenceHeure, 2, {}});
    for (int i = 1; i <= 12; ++i)
        if (!EstUnDesSix(e, i))
            m.push_back({i, 3, {}});
    return m;
}

// Hauteur d'une ligne du texte donné dans la police courante.
double HauteurTexte(page::ControlePage& planche, const QString& texte)
{
    planche.TextBox(texte, 0, 0, 4000, 0, false, true);
    return planche.TextHei();
}

// Écrit un texte simple dans la police donnée, ancré en x comme le veut `ecrit`, son milieu en y ;
// la police, la couleur et la position de la page reviennent ensuite.
void EcritAuMilieu(page::ControlePage& planche,
                   void (*ecrit)(page::ControlePage&, double, double, const QString&), double x,
                   double yMilieu, const QString& texte, double corps, bool gras, page::Couleur couleur)
{
    const double taille = planche.FontSize;
    const bool grasAvant = planche.FontBold;
    const page::Couleur couleurAvant = planche.TextColor;
    const double xAvant = planche.CurrentX;
    const double yAvant = planche.CurrentY;
    planche.FontSize = corps;
    planche.FontBold = gras;
    planche.TextColor = couleur;
    ecrit(planche, x, yMilieu - HauteurTexte(planche, texte) / 2, texte);
    planche.FontSize = taille;
    planche.FontBold = grasAvant;
    planche.TextColor = couleurAvant;
    planche.CurrentX = xAvant;
    planche.CurrentY = yAvant;
}

// Une marque noire centrée en c ; un disque porte sa lettre en blanc.
void DessineMarque(page::ControlePage& planche, int forme, QPointF c, const QString& lettre)
{
    planche.BrushColor = 0;
    const double x = c.x();
    const double y = c.y();
    const double d = kDemiCote;
    switch (forme)
    {
    case 1:
        planche.DrawCircle(x, y, kRayonDisque);
        if (!lettre.isEmpty())
            EcritAuMilieu(planche, dessin::EcritTexteCentre, x, y, lettre, kCorpsLettre, true, 0xFFFFFF);
        break;
    case 2:
        planche.Polygon(Point(x - d, y + d) + QLatin1Char(',') + Point(x + d, y + d) + QLatin1Char(',') +
                        Point(x + d, y - d) + QLatin1Char(',') + Point(x - d, y - d));
        break;
    case 3:
        planche.Polygon(Point(x - d, y - d) + QLatin1Char(',') + Point(x + d, y - d) + QLatin1Char(',') +
                        Point(x, y + d));
        break;
    default:
        break;
    }
}

// Le nom d'un méridien au-delà des marques du dehors, tourné vers son rayon : calé à gauche à l'est,
// à droite à l'ouest, centré au nord et au sud ; au-dessus du point au nord, dessous au sud.
void EcritNomMeridien(page::ControlePage& planche, const Cercle& cercle, const QString& nom, double angle)
{
    const QPointF p = cercle.point(angle, cercle.R + kEcartNoms);
    const double a = qDegreesToRadians(angle);
    const double h = HauteurTexte(planche, nom);
    const double haut = std::cos(a) > 0.3 ? p.y() - h : std::cos(a) < -0.3 ? p.y() : p.y() - h / 2;
    if (std::sin(a) > 0.3)
        dessin::EcritTexteGauche(planche, p.x(), haut, nom);
    else if (std::sin(a) < -0.3)
        dessin::EcritTexteDroite(planche, p.x(), haut, nom);
    else
        dessin::EcritTexteCentre(planche, p.x(), haut, nom);
}

// La légende sous le cercle, deux lignes centrées sur Xc à partir de y ; rend le bas de la
// seconde.
double DessineLegende(page::ControlePage& planche, double Xc, double y, int energieTronc)
{
    struct Element
    {
        std::vector<std::pair<int, QString>> marques; // forme et lettre ; forme 0 : marque du tronc
        QString texte;
    };
    const std::vector<Element> lignes[] = {
        {{{{1, QStringLiteral("A")}, {1, QStringLiteral("M")}, {1, QStringLiteral("H")}},
          QStringLiteral("énergies de l’année, du mois et de l’heure de naissance")}},
        {{{{2, {}}}, QStringLiteral("carence")},
         {{{3, {}}}, QStringLiteral("tendance à la carence")},
         {{{0, {}}},
          energieTronc >= 1 && energieTronc <= 10 ? QStringLiteral("élément du tronc de l’année")
                                                  : QString()}},
    };
    const double taille = planche.FontSize;
    planche.FontSize = kCorpsLegende;
    const double hauteurLigne = std::max(HauteurTexte(planche, QStringLiteral("É")), 2 * kRayonDisque) + 80;
    constexpr double kLargeurMarque = 2 * kRayonDisque + 60;
    constexpr double kEntreElements = 400;
    double milieu = y + hauteurLigne / 2;
    for (const std::vector<Element>& ligne : lignes)
    {
        double largeur = 0;
        for (const Element& el : ligne)
            if (!el.texte.isEmpty())
                largeur += (largeur > 0 ? kEntreElements : 0) + el.marques.size() * kLargeurMarque +
                           planche.TextWidth(el.texte);
        double x = Xc - largeur / 2;
        for (const Element& el : ligne)
        {
            if (el.texte.isEmpty())
                continue;
            for (const auto& [forme, lettre] : el.marques)
            {
                const QPointF c(x + kRayonDisque, milieu);
                if (forme == 0)
                {
                    planche.BrushColor = 0xFFFFFF;
                    planche.DrawRectangle(c.x() - 100, c.y() - 50, c.x() + 100, c.y() + 50);
                }
                else
                    DessineMarque(planche, forme, c, lettre);
                x += kLargeurMarque;
            }
            EcritAuMilieu(planche, dessin::EcritTexteGauche, x, milieu, el.texte, kCorpsLegende, false,
                          planche.TextColor);
            x += planche.TextWidth(el.texte) + kEntreElements;
        }
        milieu += hauteurLigne;
    }
    planche.FontSize = taille;
    return milieu - hauteurLigne / 2;
}

} // namespace

void DessineEnergies(page::ControlePage& planche, int Rayon, const EnergiesMedicales& e)
{
    planche.BrushColor = 0xFFFFFF;
    const int styloAvant = planche.PenStyle;
    planche.PenStyle = 0;
    planche.PenColor = 0;

    const double W = planche.PageWidth() - planche.MarginLeft - planche.MarginRight;
    const double H = planche.PageHeight() - planche.MarginTop - planche.MarginBottom;
    Cercle cercle;
    cercle.Xc = planche.MarginLeft + 50 * W / 100;
    cercle.R = Rayon * H / 100;
    // « CHAO YIN » s'écrit au-dessus du cercle : le centre descend d'autant sous la ligne courante.
    const double D = (Rayon + 1) * H / 100 + kPlaceHautCercle;
    // Le cercle, ses noms et, dessous, sa légende de deux lignes.
    const double hauteurNom = HauteurTexte(planche, QStringLiteral("TAE YANG"));
    const double hautLegende = D + cercle.R + kEcartNoms + hauteurNom + 200;
    const double place = std::max(2.5 * D, hautLegende + 2 * (2 * kRayonDisque + 120) + 200);

    // Le cercle ne se coupe pas : il passe entier à la feuille suivante, avec son titre.
    planche.PasseSiPasDePlace(place);
    const double haut = planche.CurrentY;
    cercle.Yc = haut + D;

    planche.DrawCircle(cercle.Xc, cercle.Yc, cercle.R);
    DessineMarqueTronc(planche, e.EnergieElementAnnee, cercle.Xc, cercle.Yc, cercle.R);
    for (const auto& [nom, angle] : kNomsMeridiens)
        EcritNomMeridien(planche, cercle, QString::fromLatin1(nom), angle);

    // Les marques d'une même énergie côte à côte le long du cercle, jamais l'une sur l'autre.
    const std::vector<Marque> marques = MarquesDuCercle(e);
    for (int energie = 1; energie <= 12; ++energie)
    {
        std::vector<const Marque*> ici;
        for (const Marque& m : marques)
            if (m.energie == energie)
                ici.push_back(&m);
        const PlaceCercle& lieu = kPlaces[static_cast<std::size_t>(energie - 1)];
        const QPointF centre = cercle.point(lieu.angle, cercle.R + lieu.cote * kEcartBord);
        const QPointF pas = Cercle::tangente(lieu.angle) * kPasMarques;
        for (std::size_t k = 0; k < ici.size(); ++k)
            DessineMarque(planche, ici[k]->forme, centre + pas * (k - (ici.size() - 1) / 2.0),
                          ici[k]->lettre);
    }
    DessineLegende(planche, cercle.Xc, haut + hautLegende, e.EnergieElementAnnee);

    planche.BrushColor = 0xFFFFFF;
    planche.PenStyle = styloAvant;
    planche.CurrentY = haut + place;
}

void AfficheTexteEncadre(page::ControlePage& planche, double Largeur, double Hauteur, const QString& TexteRtf)
{
    // Le bord et la couleur du stylo restent ainsi pour la suite du thème médical.
    planche.BorderStyle = 0;
    planche.PenColor = 0xE0E0E0;
    dessin::EcritTexteEncadre(planche, Largeur, Hauteur, TexteRtf);
}

QString TexteTitreThemeMedical()
{
    return QStringLiteral(
        "{\\par\\fs38\\qc{\\qc\\b Thème médical }\\par}\\par{\\fs34\\b\\ul Analyse du "
        "terrain énergétique}\\par"
        "\\par{\\fs20\\i Pour l'étude du terrain énergétique on distingue 3 influences énergétiques (Année, "
        "mois, heure) et une influence énergétique liée à l'élément de l'année.\\par L'influence de l'année "
        "définit le comportement envers les autres.\\par L'influence énergétique du mois caractérise le "
        "comportement dans un groupe.\\par Enfin, l'influence énergétique de l'heure caractérise le "
        "rapport à soi-même.\\par Sur le "
        "schéma, le carré noir marque une {\\b carence} et le triangle une {\\b tendance à la carence}, "
        "moins marquée.\\par Ce thème relève de l'énergétique traditionnelle chinoise : il signale des "
        "tendances du terrain à surveiller, non des maladies, et ne remplace pas l'avis d'un "
        "médecin.}\\par\\par\\par "
        "\\qc{\\qc\\fs32\\b Thème médical}\\par\\par ");
}

QString TexteQualiteCosmiqueEncadre(const EntreesThemeMedical& entrees)
{
    const int k = NumAspectQualite(entrees.Homme, entrees.qualitecosm);
    return QStringLiteral("{\\fs20\\ql{\\b\\ul ") + entrees.TexteQualiteCosmique +
           QStringLiteral("}\\par\\par\\fs20 {\\i ") + entrees.introductionQualite +
           QStringLiteral("}\\par ") + entrees.textesQualite[k - 1] + QStringLiteral("}\\par");
}

QString TexteEnergies(const TableEnergies& table, const EnergiesMedicales& e)
{
    const auto qualite = [](const LigneEnergie* l, const QString& titre, const QString& relation)
    {
        QString t = QStringLiteral("\\par\\par{\\fs28\\b{\\ul ") + titre + QStringLiteral("} : {\\b ") +
                    Champ(l, &LigneEnergie::Element) + QStringLiteral("}}\\par ");
        if (!relation.isEmpty())
            t += QStringLiteral("{\\fs24\\b\\i ") + relation + QStringLiteral("}\\par ");
        return t + QStringLiteral("{\\fs20 ") + Nettoye(l, &LigneEnergie::Description) +
               QStringLiteral("}\\par\\par ");
    };
    const auto carence = [](const LigneEnergie* l, const QString& titre)
    {
        return QStringLiteral("\\par{\\fs28\\b{\\ul ") + titre + QStringLiteral("} : {\\b ") +
               Champ(l, &LigneEnergie::Carence) + QStringLiteral("}}\\par{\\fs20 ") +
               Nettoye(l, &LigneEnergie::DescriptionCarence) + QStringLiteral("}\\par\\par ");
    };
    const LigneEnergie* annee = table.parEnergie(e.EnergieAnnee);
    const LigneEnergie* mois = table.parEnergie(e.EnergieMois);
    const LigneEnergie* heure = table.parEnergie(e.EnergieHeure);
    QString t;
    t += qualite(annee, QStringLiteral("Qualité de l'énergie de l'année de naissance"),
                 QStringLiteral("Relation avec les autres."));
    if (e.CarenceAnnee != e.EnergieMois && e.CarenceAnnee != e.EnergieHeure)
        t += carence(annee, QStringLiteral("Carence de l'année de naissance"));
    t += qualite(mois, QStringLiteral("Qualité de l'énergie du mois de naissance"),
                 QStringLiteral("Relation dans un groupe."));
    if (e.CarenceMois != e.EnergieAnnee && e.CarenceMois != e.EnergieHeure)
        t += carence(mois, QStringLiteral("Carence du mois de naissance"));
    t += qualite(heure, QStringLiteral("Qualité de l'énergie de l'heure de naissance"),
                 QStringLiteral("Relation à soi-même."));
    if (e.CarenceHeure != e.EnergieMois && e.CarenceHeure != e.EnergieAnnee)
        t += carence(heure, QStringLiteral("Carence de l'heure de naissance"));
    // Tronc de l'année : cherché par son numéro d'énergie parmi les troncs.
    const LigneEnergie* tronc = nullptr;
    for (const LigneEnergie& l : table.troncs)
        if (l.NumEnergie == e.EnergieElementAnnee)
        {
            tronc = &l;
            break;
        }
    t += qualite(tronc, QStringLiteral("Qualité de l'énergie de l'élément de l'année de naissance"), {});
    return t;
}

QString TexteFaiblesses(const TableEnergies& table, const EnergiesMedicales& e)
{
    QString t;
    for (int i = 1; i <= 12; ++i)
    {
        if (EstUnDesSix(e, i))
            continue;
        const LigneEnergie* l = table.parCarence(i);
        // Le titre reprend le mot du texte qu'il coiffe : une carence, ici seulement en tendance.
        t += QStringLiteral("\\par\\par{\\fs28\\b{\\ul Tendance à la carence} : {\\b ") +
             Champ(l, &LigneEnergie::Carence) + QStringLiteral("}}\\par");
        const auto compensation = [&](const QString& par) {
            t += QStringLiteral("{\\fs16\\b\\i Tendance compensée en partie par ") + par +
                 QStringLiteral("}\\par");
        };
        if (DuCoteDeLElement(e.EnergieElementAnnee, i))
            compensation(QStringLiteral("l'élément de l'année"));
        if (FormentPole(i, e.EnergieAnnee))
            compensation(QStringLiteral("l'énergie annuelle de l'autre pôle"));
        if (FormentPole(i, e.EnergieMois))
            compensation(QStringLiteral("l'énergie mensuelle de l'autre pôle"));
        if (FormentPole(i, e.EnergieHeure))
            compensation(QStringLiteral("l'énergie horaire de l'autre pôle"));
        t += QStringLiteral("{\\fs16 ") + Nettoye(l, &LigneEnergie::DescriptionCarence) +
             QStringLiteral("}\\par\\par ");
    }
    // Les énergies que ni l'année, ni le mois, ni l'heure ne portent sont toujours six au moins :
    // une phrase dit une fois ce qu'elles sont, pour qu'on n'y lise pas autant de maux.
    if (!t.isEmpty())
        t = QStringLiteral("\\par\\par{\\fs20\\i Les énergies qui suivent ne sont portées ni par l'année, ni "
                           "par le mois, ni par l'heure de naissance. Chacune n'est qu'une tendance à la "
                           "carence, d'autant plus légère qu'elle est compensée, qui indique où l'hygiène de "
                           "vie mérite une attention.}\\par") +
            t;
    return t;
}

EnergiesMedicales AffThemeMedical(page::ControlePage& planche, const EntreesThemeMedical& entrees,
                                  const TableEnergies& table, bool apresPageDeGarde)
{
    if (!apresPageDeGarde)
        planche.Action(page::ActionPage::NouvelleFeuille);
    const EnergiesMedicales e = CalculeEnergies(table, entrees.SECTEURPERSO, entrees.NumSigneMois,
                                                entrees.HeureChinNaissance, entrees.TroncAnneeNatale);
    planche.TextRTF(TexteTitreThemeMedical());
    DessineEnergies(planche, 8, e);
    AfficheTexteEncadre(planche, 100, 0, TexteQualiteCosmiqueEncadre(entrees));
    planche.TextRTF(TexteEnergies(table, e));
    const QString faiblesses = TexteFaiblesses(table, e);
    if (!faiblesses.isEmpty())
        planche.TextRTF(faiblesses);
    return e;
}

EnergiesMedicales AffThemeMedical(page::ControlePage& planche, const Contexte& ctx,
                                  plateforme::ControlesDonnees& donnees)
{
    return AffThemeMedical(planche, LitEntreesThemeMedical(ctx, donnees),
                           LitTableEnergies(ctx, donnees.ELEMENTS), false);
}

} // namespace medical
