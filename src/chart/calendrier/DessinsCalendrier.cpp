#include "chart/calendrier/DessinsCalendrier.h"

#include "chart/DessinPalais.h"
#include "chart/ZonesTheme.h"
#include "chart/astres/DessinAstres.h"
#include "chart/calendrier/CouleursPages.h"
#include "drawing/Couleurs.h"
#include "drawing/Emplacements.h"
#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Arithmetique.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/Texte.h"
#include "shared/ValeurDate.h"

#include <algorithm>
#include <array>
#include <utility>

namespace theme
{

using namespace couleurs;

namespace
{
constexpr int kPlein = 0;
constexpr int kTransparent = 1;

// Le bandeau d'un cadre est gris quand le jour qu'il montre sort de la lunaison d'étude ; sur la
// page d'analyse structurelle, seuls la décennie et l'année de la décennie restent roses.
page::Couleur CouleurBandeau(const Contexte& ctx, int k, bool horsLunaison)
{
    if (ctx.modes.AnalyseStructurelle)
        return k == 1 || k == 6 ? kRosePale : kGrisClair;
    return horsLunaison ? kGrisClair : kRosePale;
}

// « [a-b] », suivi de la décennie qui revient 120 ans plus tard pour les deux premières.
QString PlageDecennie(int D)
{
    QString plage = QStringLiteral("[%1-%2]").arg(D).arg(D + 9);
    if (D <= 16)
        plage += QStringLiteral("[%1-%2]").arg(D + 120).arg(D + 129);
    return plage;
}

void CopieAstresPalais(Contexte& ctx, TraceAstres& trace, int p, int k)
{
    ChantierAstres chantier{ctx.astres, ctx.palais.TabPalais, ctx.palais.CoordPalais, ctx.options, ctx.noms,
                            &trace,     ctx.FacteurEchelle};
    TablesAstres& a = ctx.astres;
    const TypePalais& palais = ctx.palais.TabPalais(p);
    // Chaque page repart de la première ligne du cadre : les pages d'un même document
    // réemploient les mêmes numéros de cadre.
    ctx.palais.TabPalaisAnnexes(k) = TypePalais{};
    auto copie = [&](int astre)
    { CopieAstre(chantier, ctx.palais.TabPalaisAnnexes, ctx.palais.CadresCentreTheme, k, p, astre, 0); };
    for (int i = 1; i <= TypePalais::kLignes && palais.AstresPrimaires(i) >= 1; ++i)
        copie(palais.AstresPrimaires(i));
    auto copieColonne =
        [&](const Tableau<int, TypePalais::kLignes>& astres, const Tableau<int, TypePalais::kLignes>& annuels)
    {
        for (int i = 1; i <= TypePalais::kLignes; ++i)
        {
            if (astres(i) <= 0)
                continue;
            a.PlacementAstresAnnuels = annuels(i) != 0;
            a.AstresAnnuelsEnCours = annuels(i) != 0;
            copie(astres(i));
            a.PlacementAstresAnnuels = false;
            a.AstresAnnuelsEnCours = false;
        }
    };
    copieColonne(palais.AstresSecondaires, palais.AnnuelsSecondaires);
    copieColonne(palais.AstresTertiaires, palais.AnnuelsTertiaires);
}

// Marque d'une barre qui couvre le palais B et le suivant : sur le bord droit du cadre de B, sur
// le bord gauche de celui du suivant.
void MarqueBarre(page::ControlePage& planche, Contexte& ctx, int p, const TypeCadre& c, int B, QString marque)
{
    if (B < 1 || (p != B && p != (B % 12) + 1))
        return;
    const double F = ctx.FacteurEchelle;
    const page::Couleur couleurSauvee = planche.TextColor;
    planche.TextColor = kCouleurBarre;
    if (B == 3 || B == 9)
    {
        marque += QLatin1Char('*');
        planche.TextColor = B == 3 ? kCouleurBarreTigre : kCouleurBarreSinge;
    }
    planche.FontSize = CorpsAEchelle(10, F);
    planche.FontBold = true;
    // Comme sur le thème, la marque glisse le long du bord jusqu'à une place libre.
    const double x = p == B ? c.X2 - F : c.X1 - F;
    // La marque reste dans son cadre : hors de lui, le cadre voisin, dessiné après, écrirait dessus.
    const QRectF zone = dessin::ZoneTwips(planche, std::max(x - 8 * F, c.X1), c.Y1 + 3 * F,
                                          std::min(x + 8 * F, c.X2), c.Y2 - 3 * F);
    const double hauteur = dessin::HauteurLigne(planche);
    const QPointF voulue(dessin::PositionX(planche, x), dessin::PositionY(planche, c.Y1 + (c.Y2 - c.Y1) / 2));
    // Un point de blanc autour des textes déjà écrits : la marque ne les frôle pas.
    const auto occupees = [&planche](const QRectF& z)
    {
        std::vector<QRectF> boites = dessin::BoitesOccupees(planche, z);
        for (QRectF& b : boites)
            b.adjust(-20, -20, 20, 20);
        return boites;
    };
    // Le bord tout occupé (un texte vertical le longe), elle cherche sa place dans tout le cadre.
    const QRectF cadre = dessin::ZoneTwips(planche, c.X1, c.Y1 + 3 * F, c.X2, c.Y2 - 3 * F);
    const QSizeF taille(planche.TextWidth(marque), hauteur);
    auto libre = dessin::PositionLibre(occupees(zone), zone, taille, voulue,
                                       QSizeF(zone.width() / 40, hauteur / 4), 0.3);
    if (!libre)
        libre = dessin::PositionLibre(occupees(cadre), cadre, taille, voulue,
                                      QSizeF(cadre.width() / 40, hauteur / 4), 0.3);
    const QPointF coin = libre.value_or(voulue);
    const ReleveBoites releve(planche);
    dessin::EcritLignes(planche, coin, {marque}, hauteur);
    NoteZone(ctx.theme.zones, planche, SorteZone::Barre, SorteDeBarre(marque), B, releve.boite());
    planche.TextColor = couleurSauvee;
    planche.FontBold = false;
}

} // namespace

void DessinePalaisPeriode(page::ControlePage& planche, Contexte& ctx, TraceAstres& trace, int p, int k,
                          const QString& gauche, const QString& milieu, const QString& droite,
                          bool horsLunaison)
{
    if (!ctx.palais.TabPalais.contient(p) || !ctx.palais.CadresCentreTheme.contient(k))
    {
        qCWarning(journal::theme, "Palais %d ou cadre %d inexistant : cadre de période non dessiné", p, k);
        return;
    }
    const double F = ctx.FacteurEchelle;
    const TypeCadre c = ctx.palais.CadresCentreTheme(k);
    const TypePalais& palais = ctx.palais.TabPalais(p);

    planche.TextColor = kVert;
    planche.FontSize = CorpsAEchelle(8, F);
    const int D = palais.DebutDecennie;
    const double decalage = D <= 16 ? static_cast<double>(arith::CInt(-3 * F)) : 0.0;
    dessin::InscritTexte(planche, c.X2 - 5 * F + decalage, c.Y2 - 2.5 * F, PlageDecennie(D));

    DessinePalais(planche, ctx, ctx.theme.zones, p, c, true);

    planche.TextColor = 0;
    const page::Couleur bandeau = CouleurBandeau(ctx, k, horsLunaison);
    planche.BrushStyle = kPlein;
    planche.BrushColor = bandeau;
    planche.PenColor = bandeau;
    dessin::DessineRectangle(planche, c.X1, c.Y1 - 3 * F, c.X2, c.Y1);
    planche.PenColor = 0;
    planche.BrushColor = kBlanc;
    planche.BrushStyle = kTransparent;

    planche.FontSize = CorpsAEchelle(10, F);
    const double yTitres = c.Y1 - 2.5 * F;
    dessin::InscritTexte(planche, c.X1, yTitres, gauche);
    dessin::InscritTexteDroite(planche, c.X2, yTitres, droite);
    planche.FontBold = true;
    dessin::InscritTexte(planche, c.X1 + 12 * F, yTitres, milieu);

    planche.TextColor = p == ctx.theme.NumPalaisDestin ? kRougeFonce : 0;
    // Le secteur glisse sur sa ligne après les heures que le palais y a écrites, quand elles
    // prennent sa place (cadres réduits, où les heures gardent le corps minimal).
    const double hauteurNom = dessin::HauteurLigne(planche);
    const QRectF ligneNom =
        dessin::ZoneTwips(planche, c.X1 + F, c.Y1, c.X2 - F, c.Y1).adjusted(0, 0, 0, hauteurNom);
    // Le bloc cherché commence par un blanc, qui sépare le nom de ce qu'il suit.
    const double blanc = planche.TextWidth(QStringLiteral(" "));
    const QPointF voulu(dessin::PositionX(planche, c.X1 + 12 * F) - blanc, dessin::PositionY(planche, c.Y1));
    const QPointF coinNom =
        dessin::PositionLibre(dessin::BoitesOccupees(planche, ligneNom), ligneNom,
                              QSizeF(blanc + planche.TextWidth(palais.NomSecteur), hauteurNom), voulu,
                              QSizeF(ligneNom.width() / 80, hauteurNom))
            .value_or(voulu) +
        QPointF(blanc, 0);
    dessin::EcritLignes(planche, coinNom, {palais.NomSecteur}, hauteurNom);
    if (p == ctx.theme.NumPalaisMaturite)
    {
        const page::Couleur couleurSauvee = planche.TextColor;
        planche.TextColor = kRougeFonce;
        // Comme sur le thème : sur la ligne du titre, après lui, réduit s'il le faut.
        const double tailleSauvee = planche.FontSize;
        const double apresTitre =
            coinNom.x() + planche.TextWidth(palais.NomSecteur.trimmed() + QLatin1Char(' '));
        const QString texte = dessin::AjusteTexte(planche, QStringLiteral("Maturité"),
                                                  dessin::PositionX(planche, c.X2 - F) - apresTitre);
        dessin::InscritTexte(planche, dessin::PourcentLargeur(planche, apresTitre - planche.MarginLeft), c.Y1,
                             texte);
        planche.FontSize = tailleSauvee;
        planche.TextColor = couleurSauvee;
    }
    planche.FontBold = false;

    planche.PenColor = 0;
    dessin::DessineRectangle(planche, c.X1, c.Y1, c.X2, c.Y2);

    trace.commence();
    CopieAstresPalais(ctx, trace, p, k);
    trace.termine();
    MarqueBarre(planche, ctx, p, c, ctx.astres.PalaisBarreCoupe, QStringLiteral("B/C"));
    MarqueBarre(planche, ctx, p, c, ctx.astres.PalaisBarreNeant, QStringLiteral("B/N"));
}

void DessineLune(page::ControlePage& planche, double x, double y, int phase)
{
    page::Image lune = dessin::ChargeImage(QStringLiteral("lune%1").arg(phase));
    lune.Stretch = true;
    lune.Width = 200;
    lune.Height = 200;
    planche.BrushStyle = kPlein;
    dessin::PlaceImageCentree(planche, x, y, lune);
}

void DessineEchelleLune(page::ControlePage& planche, double x1, double x2, double y)
{
    planche.BrushStyle = kPlein;
    const double A = dessin::PositionX(planche, x1);
    const double B = dessin::PositionX(planche, x2);
    const double C = dessin::PositionY(planche, y) - 320;
    planche.PenColor = kBleuLune;
    for (int i = 0; i <= 7; ++i)
    {
        const double x = A + (B - A) * i / 8 + (B - A) / 16;
        planche.Drawline(x, C, x, C - 60);
    }
    planche.PenColor = kRougeFonce;
    for (int i = 0; i <= 8; ++i)
    {
        const double x = A + (B - A) * i / 8;
        planche.Drawline(x, C, x, C - 30);
    }
}

namespace
{

// Case de chaque palais dans le carré de 4 × 4 (colonne, ligne depuis le haut gauche) et coin
// haut gauche de l'heure de son début, hors de la couronne, en largeurs et hauteurs de case.
struct PlacePalaisJour
{
    int colonne;
    int ligne;
    double xHeure;
    double yHeure;
};
constexpr PlacePalaisJour kPlacesJour[12] = {
    {2, 3, 2.6, 4},    {1, 3, 1.6, 4},    {0, 3, 0.6, 4},    {0, 2, -0.8, 2.8},
    {0, 1, -0.8, 1.8}, {0, 0, -0.8, 0.8}, {1, 0, 0.6, -0.4}, {2, 0, 1.6, -0.4},
    {3, 0, 2.6, -0.4}, {3, 1, 4.05, 0.8}, {3, 2, 4.05, 1.8}, {3, 3, 4.05, 2.8},
};

// Texte d'une case de jour : marques et heures en 5 points gras, débuts d'heure en 5 points
// maigres (le corps minimal d'une page A4).
void InscritMarqueJour(page::ControlePage& planche, double x, double y, page::Couleur couleur,
                       const QString& texte, double taille = 5, bool gras = true)
{
    const double tailleSauvee = static_cast<int>(planche.FontSize);
    planche.FontSize = taille;
    planche.FontBold = gras;
    planche.TextColor = couleur;
    dessin::InscritTexte(planche, x, y, texte);
    planche.FontSize = tailleSauvee;
    planche.FontBold = false;
}

// Une heure « hh:mm » n'est pas de la prose : elle s'écrit sans la typographie française, qui
// n'y changerait rien et coûterait à chacune des douze heures de chaque jour.
void InscritHeureJour(page::ControlePage& planche, double x, double y, page::Couleur couleur,
                      const QString& texte)
{
    const bool typographie = std::exchange(planche.Typographie, false);
    InscritMarqueJour(planche, x, y, couleur, texte, 5, false);
    planche.Typographie = typographie;
}

// Le texte d'un nombre de 0 à 31 (numéros d'heure et de jour), fait une fois pour le programme :
// une case de jour en écrit treize.
QString NombreCase(int n)
{
    static const std::array<QString, 32> kNombres = []
    {
        std::array<QString, 32> nombres;
        for (int i = 0; i < 32; ++i)
            nombres[static_cast<std::size_t>(i)] = QString::number(i);
        return nombres;
    }();
    return n >= 0 && n < 32 ? kNombres[static_cast<std::size_t>(n)] : QString::number(n);
}

bool MemeMois(ValeurDate a, ValeurDate b)
{
    return a.annee() == b.annee() && a.mois() == b.mois();
}

} // namespace

void DessineJourCalendrier(page::ControlePage& planche, Contexte& ctx, const JourCase& j)
{
    constexpr double w = 1.5;
    constexpr double h = 2;
    const ResultatsPeriodes& r = ctx.periodes;
    const int JourMois = j.jour.jour();
    planche.BrushStyle = kPlein;
    planche.BrushColor = kBlanc;
    planche.PenColor = kGrisClair;
    for (int p = 1; p <= 12; ++p)
    {
        const PlacePalaisJour& place = kPlacesJour[p - 1];
        const double X1 = j.XJour + place.colonne * w;
        const double Y1 = j.YJour + place.ligne * h;
        planche.BrushColor = p == r.NumPalaisDecennieCourante ? kRosePale : kBlanc;
        dessin::DessineRectangle(planche, X1, Y1, X1 + w, Y1 + h);
        if (j.NumPalaisAnnee == p)
            InscritMarqueJour(planche, X1, Y1, j.CouleurAnnee, QStringLiteral("A"));
        if (j.NumPalaisMois == p)
            InscritMarqueJour(planche, X1 + 0.5 * w, Y1, j.CouleurMois, QStringLiteral("M"));
        if (j.NumPalaisJour == p)
            InscritMarqueJour(planche, X1, Y1 + 0.5 * h, j.CouleurJour, QStringLiteral("J"));
        const HeureCase& heure = j.heures[static_cast<std::size_t>(p - 1)];
        const page::Couleur couleurHeure = dessin::CouleurElement(heure.element).value_or(0);
        InscritMarqueJour(planche, X1 + 0.5 * w, Y1 + 0.5 * h, couleurHeure, NombreCase(heure.numero));
        // L'heure qui commence un autre jour que celui de la case s'écrit en italique.
        planche.FontItalic = heure.ecartJours != 0;
        // À gauche de la case, l'heure finit avant son bord, quelle que soit sa largeur.
        double x = j.XJour + place.xHeure * w;
        if (place.xHeure < 0)
        {
            planche.FontSize = dessin::kCorpsMinimal;
            x = std::min(x, j.XJour - 0.1 - dessin::PourcentLargeur(planche, planche.TextWidth(heure.debut)));
        }
        InscritHeureJour(planche, x, j.YJour + place.yHeure * h, couleurHeure, heure.debut);
        planche.FontItalic = false;
    }

    const ValeurDate D = j.jour;
    const bool horsAnnee =
        (MemeMois(D, j.debutAnnee) && D < j.debutAnnee) || (MemeMois(D, j.finAnnee) && D >= j.finAnnee);
    planche.TextColor = horsAnnee ? kGrisFonce : kAzur;
    const double tailleSauvee = static_cast<int>(planche.FontSize);
    planche.FontSize = 14;
    planche.FontBold = true;
    dessin::InscritTexteCentre(planche, j.XJour + 2 * w, j.YJour + 1.4 * h, NombreCase(JourMois));
    planche.FontSize = tailleSauvee;
    planche.FontBold = false;

    if (j.nouvelleLune)
    {
        // Le gros point du jour de la nouvelle lune : un disque là où tombait le point d'un texte de
        // 40 points, sans la ligne entière qu'un tel texte occupait par-dessus les heures.
        const double rayon = dessin::PourcentHauteur(planche, 100);
        planche.FontSize = 40;
        planche.FontBold = true;
        const double ligne = dessin::PourcentHauteur(planche, dessin::HauteurLigne(planche));
        planche.FontBold = false;
        const page::Couleur pinceau = planche.BrushColor;
        const int style = planche.BrushStyle;
        planche.BrushColor = planche.TextColor;
        planche.BrushStyle = kPlein;
        planche.PenColor = planche.TextColor;
        dessin::DessineCercle(planche, j.XJour - 1, j.YJour - 0.4 * h + 0.78 * ligne - rayon, rayon);
        planche.BrushColor = pinceau;
        planche.BrushStyle = style;
    }
}

} // namespace theme
