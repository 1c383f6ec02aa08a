#include "chart/periodes/Portails.h"

#include "chart/ZonesTheme.h"
#include "chart/palais/VarPalais.h"
#include "drawing/Couleurs.h"
#include "drawing/Emplacements.h"
#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"

#include <QLocale>
#include <QRectF>
#include <algorithm>
#include <vector>

namespace periodes
{

namespace
{

const page::Couleur kVert = 0x008000;

page::Couleur couleurElement(const QString& element)
{
    return dessin::CouleurElement(element).value_or(0);
}

QString nomMois(int mois)
{
    return QLocale(QLocale::French).monthName(mois, QLocale::LongFormat);
}

// « février 2026 » : le mois civil `ecart` mois après celui de la date d'étude. Autour de la
// couronne, les douze mois se suivent depuis le portail du mois et l'année change en janvier :
// aucune case ne revient à l'année d'avant.
QString moisDeLaCase(ValeurDate jourSaisi, int ecart)
{
    const int rang = jourSaisi.mois() - 1 + ecart;
    return nomMois(rang % 12 + 1) + QLatin1Char(' ') + QString::number(jourSaisi.annee() + rang / 12);
}

// Le cadre d'un portail aux couleurs de son pilier (élément à gauche et en haut, animal à droite
// et en bas) et l'image de l'élément en haut à droite, à la hauteur de la ligne du portail.
void encadrePortail(page::ControlePage& page, const TypeCadre& c, double epaisseur,
                    const TextesPilier& pilier, double yLigne)
{
    page.PenColor = couleurElement(pilier.Element);
    page.PenStyle = 0;
    page.PenWidth = epaisseur;
    dessin::DessineCadreBicolore(page, c.X1, c.Y1, c.X2, c.Y2, pilier.Arbre, pilier.Element);
    // Les images des portails d'une même case s'empilent au bord droit, chacune sous la précédente.
    const page::Image image =
        dessin::ChargeImage(QStringLiteral("element") + QString::number(dessin::RangElement(pilier.Element)));
    const QSizeF taille(image.Width / 5, image.Height / 5);
    const QRectF bande(
        QPointF(dessin::PositionX(page, c.X2 - 0.5) - taille.width(), dessin::PositionY(page, c.Y1)),
        QPointF(dessin::PositionX(page, c.X2 - 0.5), dessin::PositionY(page, c.Y2)));
    QPointF coin(bande.left(), dessin::PositionY(page, c.Y1 + yLigne));
    const std::vector<QRectF> occupees = dessin::BoitesOccupees(page, bande);
    while (!dessin::EstLibre(occupees, QRectF(coin, taille)) &&
           coin.y() + 2 * taille.height() < bande.bottom())
        coin.ry() += taille.height() / 4;
    dessin::PlaceVignette(page, c.X2 - 0.5, dessin::PourcentHauteur(page, coin.y() - page.MarginTop), image);
    page.PenWidth = 1;
}

// Une ligne de la case d'un portail finit avant les images déjà posées à sa hauteur : elle se
// réduit, puis s'écourte.
void ecritLigneCase(page::ControlePage& page, const TypeCadre& c, double yLigne, const QString& texte)
{
    const double x = dessin::PositionX(page, c.X1 + 2);
    const double y = dessin::PositionY(page, c.Y1 + yLigne);
    const double fin =
        dessin::FinLibre(page, x, y, dessin::PositionX(page, c.X2 - 0.3), dessin::HauteurLigne(page));
    dessin::InscritTexte(page, c.X1 + 2, c.Y1 + yLigne, dessin::AjusteTexte(page, texte, fin - x));
}

// Un texte du milieu d'une case de portail (lunes, piliers), posé une fois les lignes, l'animal
// et les hexagrammes de la case en place.
struct TexteMilieu
{
    TypeCadre cadre;
    double x = 0;
    double y = 0;
    double taille = 5;
    page::Couleur couleur = 0;
    QStringList lignes;
};

// Le texte garde sa place s'il n'y mord sur rien ; sinon il prend la place libre de sa case la
// plus proche, ses lignes écourtées à la largeur de la case, puis à la moitié, puis au tiers,
// puis mises bout à bout sur une seule.
void poseTexteMilieu(page::ControlePage& page, const TexteMilieu& t)
{
    page.FontSize = std::max(dessin::kCorpsMinimal, t.taille);
    page.FontBold = false;
    page.FontItalic = false;
    page.TextColor = t.couleur;
    const TypeCadre& c = t.cadre;
    const QRectF zone = dessin::ZoneTwips(page, c.X1 + 0.3, c.Y1 + 0.1, c.X2 - 0.3, c.Y2 - 0.1);
    const std::vector<QRectF> occupees = dessin::BoitesOccupees(page, zone);
    const double hauteur = dessin::HauteurLigne(page);
    const QPointF voulue(dessin::PositionX(page, t.x), dessin::PositionY(page, t.y));
    // Une ligne de lune trop large pour la case passe à la ligne à son double blanc.
    QStringList texte = t.lignes;
    if (texte.size() == 1 && page.TextWidth(texte.first()) > zone.width())
        texte = texte.first().split(QStringLiteral("  "), Qt::SkipEmptyParts);
    QStringList lignes;
    std::optional<QPointF> place;
    // En dernier recours, les lignes se suivent sur une seule.
    const QStringList surUneLigne{texte.join(QStringLiteral(", "))};
    using Essai = std::pair<double, const QStringList*>;
    for (const auto& [largeur, source] : {Essai{zone.width(), &texte}, Essai{zone.width() / 2, &texte},
                                          Essai{zone.width() / 3, &texte}, Essai{zone.width(), &surUneLigne}})
    {
        lignes.clear();
        double large = 0;
        for (const QString& l : *source)
        {
            lignes << dessin::ElideTexte(page, l, largeur);
            large = std::max(large, page.TextWidth(lignes.last()));
        }
        place =
            dessin::PositionLibre(occupees, zone, QSizeF(large, hauteur * static_cast<double>(lignes.size())),
                                  voulue, QSizeF(zone.width() / 40, hauteur / 4));
        if (place)
            break;
    }
    dessin::EcritLignes(page, place.value_or(voulue), lignes, hauteur);
}

// Les trois lignes du pilier (tronc et animal, qualité et élément, nom de destin), en petit.
TexteMilieu textePilier(const page::ControlePage& page, const TypeCadre& c, double x, double y,
                        const TextesPilier& pilier)
{
    return {c, x, y, 5, page.TextColor, {pilier.TexteArbre, pilier.TexteQualite, pilier.NomArbre}};
}

// La ligne d'un portail, en gras italique à la couleur de l'élément du tronc de son pilier ; le
// style reste pour ce qui suit.
void ligneDuPortail(page::ControlePage& page, const TypeCadre& c, double yLigne, const TextesPilier& pilier,
                    const QString& texte)
{
    page.FontSize = 6;
    page.TextColor = couleurElement(pilier.ElementTronc);
    page.FontBold = true;
    page.FontItalic = true;
    ecritLigneCase(page, c, yLigne, texte);
}

void noirEtRomain(page::ControlePage& page)
{
    page.TextColor = 0;
    page.PenColor = 0;
    page.FontBold = false;
    page.FontItalic = false;
}

void ligneOrdinaire(page::ControlePage& page, const TypeCadre& c, double yLigne, const QString& texte)
{
    page.FontSize = 6;
    page.TextColor = 0;
    ecritLigneCase(page, c, yLigne, texte);
}

} // namespace

void TracePortails(page::ControlePage& page, const Contexte& ctx, ZonesDessinees& zones)
{
    for (int k = 1; k <= 12; ++k)
    {
        const TypeCadre& c = ctx.palais.CoordPortails(k);
        page.TextColor = 0;
        dessin::DessineRectangle(page, c.X1, c.Y1, c.X2, c.Y2);
        page.FontSize = 6;
        dessin::InscritTexte(page, c.X1 + 0.25, c.Y1 + 0.25, QLatin1Char(' ') + QString::number(k));
        theme::NoteZone(zones, page, SorteZone::Portail, k, k,
                        theme::RectanglePourcent(c.X1, c.Y1, c.X2, c.Y2));
    }
    const Tableau<TypeCadre, 12>& portails = ctx.palais.CoordPortails;
    theme::NoteZone(
        zones, page, SorteZone::Centre, 0, 0,
        theme::RectanglePourcent(portails(5).X2, portails(7).Y2, portails(10).X1, portails(2).Y1));
}

void DessineCouronnePortails(page::ControlePage& page, const Contexte& ctx, const CouronnePortails& couronne,
                             const DessineHexagrammeFn& DessineHexagramme, ZonesDessinees& zones)
{
    const EntreesPortails& e = couronne.entrees;
    // Une branche natale inconnue ne donne aucune couronne.
    if (e.S < 1 || e.S > 12 || e.b < 1 || e.b > 12)
        return;
    const ResultatsPeriodes& r = ctx.periodes;
    const ResultatsCalendrier& cal = ctx.calendrier;
    const Portails& portails = couronne.portails;
    const bool portailsActifs = ctx.modes.MethodePortails;
    const int sens = e.homme ? 1 : -1;
    const int AnneeEtudeChin = cal.AnneeEtudeChin;
    std::vector<TexteMilieu> milieux;

    for (int k = 1; k <= 12; ++k)
    {
        const int t = e.b + k - 1 > 12 ? e.b + k - 13 : e.b + k - 1;
        int p = e.S + sens * (k - 1);
        if (p > 12)
            p -= 12;
        if (p < 1)
            p += 12;
        const TypeCadre& c = ctx.palais.CoordPortails(p);

        if (portailsActifs)
        {
            // Les cadres et les images des portails de la case d'abord : les lignes s'arrêtent
            // avant les images.
            if (p == portails.annee)
                encadrePortail(page, c, 75, cal.anneeEtude, 0.1);
            if (p == portails.mois)
                encadrePortail(page, c, 50, cal.moisEtude, 1.1);
            if (p == portails.jour)
                encadrePortail(page, c, 25, cal.jourEtude, 2.1);
            if (p == portails.heure)
                encadrePortail(page, c, 15, cal.heureEtude, 3.1);

            // Année.
            if (p == portails.annee)
            {
                ligneDuPortail(page, c, 0.1, cal.anneeEtude,
                               QStringLiteral("Année étude : ") + QString::number(AnneeEtudeChin));
                milieux.push_back(
                    {c,
                     c.X1 + 1.5,
                     c.Y1 + 8.1,
                     5,
                     page.TextColor,
                     {QStringLiteral("1re lune : %1  Suivante : %2")
                          .arg(r.DatePremiereLune.formatJJMMAAAA(), r.DateLuneSuivante.formatJJMMAAAA())}});
                noirEtRomain(page);
            }
            else
                ligneOrdinaire(page, c, 0.1,
                               QStringLiteral("Année : ") +
                                   QString::number(AnneeEtudeChin + sens * (p - portails.annee)));

            // Mois.
            if (p == portails.mois)
            {
                ligneDuPortail(
                    page, c, 1.1, cal.moisEtude,
                    QStringLiteral("Mois (%1) : %2")
                        .arg(QString::number(cal.MoisChinEtude), moisDeLaCase(couronne.jourSaisi, 0)));
                milieux.push_back(textePilier(page, c, c.X1 + 0.5, c.Y1 + 4.5, cal.moisEtude));
                milieux.push_back({c,
                                   c.X1 + 0.5,
                                   c.Y1 + 9.1,
                                   5,
                                   page.TextColor,
                                   {QStringLiteral("Lune : %1  Suivante : %2")
                                        .arg(cal.DateDebutMoisEtude.formatJJMMAAAA(),
                                             cal.DateDebutMoisSuivant.formatJJMMAAAA())}});
                noirEtRomain(page);
            }
            else
            {
                ligneOrdinaire(page, c, 1.1,
                               QStringLiteral("Mois : ") +
                                   moisDeLaCase(couronne.jourSaisi, (p - portails.mois + 12) % 12));
            }

            // Jour : chaque case montre le jour du mois de la date qu'elle représente.
            if (p == portails.jour)
            {
                ligneDuPortail(page, c, 2.1, cal.jourEtude,
                               QStringLiteral("Jour étude : ") + QString::number(couronne.jourSaisi.jour()));
                milieux.push_back(textePilier(page, c, (c.X1 + c.X2) / 2 + 0.5, c.Y1 + 4.5, cal.jourEtude));
                noirEtRomain(page);
            }
            else
            {
                const ValeurDate jourCase = couronne.jourSaisi.plusJours(p - portails.jour);
                ligneOrdinaire(page, c, 2.1, QStringLiteral("Jour : ") + QString::number(jourCase.jour()));
            }

            // Heure.
            if (p == portails.heure)
            {
                ligneDuPortail(page, c, 3.1, cal.heureEtude,
                               QStringLiteral("Heure étude : ") + r.TexteHeureEtude);
                milieux.push_back(textePilier(page, c, c.X1 + 3.5, c.Y1 + 6.5, cal.heureEtude));
                noirEtRomain(page);
            }
            else
            {
                const int n = ((ctx.HeureChinEtude + p - portails.heure + 11) % 12 + 12) % 12 + 1;
                ligneOrdinaire(page, c, 3.1,
                               QStringLiteral("Heure : ") + couronne.heures[static_cast<std::size_t>(n - 1)]);
            }
        }

        page.FontSize = 6;
        dessin::InscritTexte(page, c.X1 + 4, c.Y2 - 2,
                             ctx.noms.NomsBranches(t) + QStringLiteral(" (") + ctx.noms.NomsAnimaux(t) +
                                 QLatin1Char(')'));
        page.FontSize = 8;
    }

    // Les piliers, qui ne se replient pas, d'abord ; les lignes des lunes prennent la place qui reste.
    std::stable_sort(milieux.begin(), milieux.end(),
                     [](const TexteMilieu& a, const TexteMilieu& b)
                     { return a.lignes.size() > b.lignes.size(); });
    for (const TexteMilieu& t : milieux)
        poseTexteMilieu(page, t);
    // Les hexagrammes ensuite, à la place libre la plus proche de la leur.
    if (portailsActifs && DessineHexagramme)
        for (const HexagrammePortail& h : couronne.hexagrammes)
        {
            const TypeCadre& c = ctx.palais.CoordPortails(h.palais);
            DessineHexagramme(page, zones, c.X2, c.Y2 - 2.3, h.palais, h.palaisBas, h.sens,
                              kEchelleHexagrammesPeriodes, QRectF(QPointF(c.X1, c.Y1), QPointF(c.X2, c.Y2)));
            zones.nommeDernierHexagramme(SorteZone::HexagrammePortail, h.palais, h.role);
        }
    noirEtRomain(page);
    page.FontSize = 8;
}

std::optional<TextesDateEtude> CalculeTextesDateEtude(const Contexte& ctx)
{
    const ResultatsCalendrier& cal = ctx.calendrier;
    if ((!ctx.modes.MethodeAstresMobiles && !ctx.modes.MethodePortails) ||
        cal.BrancheCycleAnneeEtude.isEmpty())
        return std::nullopt;
    TextesDateEtude t;
    t.LibelleAnneeEtude = cal.BrancheCycleAnneeEtude + QStringLiteral(" de ") + cal.anneeEtude.Tronc +
                          QStringLiteral("  ou  ") + cal.anneeEtude.Arbre + QLatin1Char(' ') +
                          cal.TexteAnneeEtude + QStringLiteral(" - ") + cal.TexteNumAnneeEtude;
    t.TexteDateEtude = ctx.panneauEtude.TexteDateEtudeCorrigee + QStringLiteral("\\par ") +
                       t.LibelleAnneeEtude + QStringLiteral(" - Mois : %1").arg(cal.MoisChinEtude);
    if (cal.MoisIntercalaire != -2)
    {
        const QString intercalaire = QStringLiteral("    Mois intercalaire = %1").arg(cal.MoisIntercalaire);
        t.LibelleAnneeEtude += intercalaire;
        t.TexteDateEtude += intercalaire;
    }
    t.TexteDateEtude.replace(QLatin1Char('\r'), QStringLiteral("\\par "));
    return t;
}

void AfficheDateEtude(page::ControlePage& page, const Contexte& ctx, const TextesDateEtude& textes)
{
    const ResultatsCalendrier& cal = ctx.calendrier;
    // Le mouvement central suit le dernier chiffre de l'année.
    int k = std::abs(cal.AnneeEtudeChin) % 10;
    if (k == 0)
        k = 10;

    const TypeCadre& cadre = ctx.palais.CoordPortails(2);
    page.FontSize = 9;
    page.FontBold = true;
    page.TextColor = kVert;
    dessin::InscritTexte(page, cadre.X1 + 0.25, cadre.Y1 - 4.8,
                         QStringLiteral("Date d'étude : %1 - Mois : %2")
                             .arg(ctx.panneauEtude.TexteDateEtudeCorrigee)
                             .arg(cal.MoisChinEtude));
    page.FontSize = 6;
    page.FontBold = false;
    dessin::InscritTexte(page, cadre.X1 + 0.25, cadre.Y1 - 2.8, textes.LibelleAnneeEtude);

    const QString& element = ctx.noms.NomsElementsCycle(k);
    page.FontSize = 7;
    page.FontBold = true;
    page.TextColor = couleurElement(element);
    dessin::InscritTexte(page, cadre.X1 + 5, ctx.palais.CoordPalais(4).Y1 - 0.5,
                         QStringLiteral("Mouvement central : ") + element + QLatin1Char(' ') +
                             ctx.noms.ExcesInsuffisance(k));
    page.FontSize = 6;
    page.FontBold = false;
}

} // namespace periodes
