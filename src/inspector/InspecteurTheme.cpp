#include "inspector/InspecteurTheme.h"

#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/Palais.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"
#include "shared/ZonesDessinees.h"

#include <cmath>
#include <utility>

namespace inspecteur
{

namespace
{

constexpr int kFiltre = 5;

// Arrondi au pair le plus proche pour une moitié, comme les conversions du système.
int Arrondi(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

bool EstPalais(int p)
{
    return p >= 1 && p <= 12;
}

// Les hexagrammes que le thème a posés dans le portail p de cette feuille, de l'année à l'heure,
// chacun avec le rôle qu'il lui a donné : ceux du thème tracé, quoi que les pages suivantes aient
// calculé depuis.
QList<QPair<QString, int>> HexagrammesDuPortail(const ZonesDessinees& zones, int feuille, int p)
{
    const std::pair<RolePortail, const QString*> piliers[] = {{RolePortail::Annee, &kTitreHexagrammeAnnee},
                                                              {RolePortail::Mois, &kTitreHexagrammeMois},
                                                              {RolePortail::Jour, &kTitreHexagrammeJour},
                                                              {RolePortail::Heure, &kTitreHexagrammeHeure}};
    QList<QPair<QString, int>> hexagrammes;
    for (const auto& [role, titre] : piliers)
    {
        const ZoneDessinee* pose = nullptr;
        for (const ZoneDessinee& z : zones.zones)
            if (z.feuille == feuille && z.sorte == SorteZone::HexagrammePortail && z.palais == p &&
                z.role == role)
                pose = &z;
        if (pose)
            hexagrammes.append({*titre, pose->numero});
    }
    return hexagrammes;
}

// Le centre du thème : le panneau du Destin, son hexagramme, la couronne des portails et les leurs.
void DecritCentre(EtatInspecteur& etat, SourcesDescriptions& s, const ZoneDessinee& zone, ReponsePointeur& r)
{
    const Contexte& ctx = s.ctx;
    switch (zone.sorte)
    {
    case SorteZone::Centre:
        r.Panneau3 = QStringLiteral("Case Centrale");
        return;
    case SorteZone::HexagrammeDestin:
        if (etat.AncienElement == -1)
            return;
        etat.AncienElement = -1;
        r.Panneau3 = QStringLiteral("Case Centrale : Hexagramme n°\u00A0%1").arg(zone.numero);
        r.affichage = AffHexagrammeDestin(s, zone.numero);
        return;
    default:
        break;
    }
    // Un portail ou l'un de ses hexagrammes.
    const int p = zone.palais;
    if (!EstPalais(p))
        return;
    r.Panneau3 = QStringLiteral("Portail : ") + ctx.palais.TabPalais(p).NomSecteur;
    if (zone.sorte != SorteZone::HexagrammePortail || !ctx.modes.MethodePortails || etat.AncienElement == p)
        return;
    etat.AncienElement = p;
    r.affichage = AffHexagrammes(s, HexagrammesDuPortail(ctx.theme.zones, zone.feuille, p));
}

// Un palais de la couronne ou un cadre de l'analyse structurelle, et ce qui s'y écrit : son haut,
// ses astres, les marques des barres, l'hexagramme de la décennie.
void DecritPalais(EtatInspecteur& etat, SourcesDescriptions& s, bool detaille, const ZoneDessinee& zone,
                  const ZoneDessinee* caseSousPointeur, ReponsePointeur& r)
{
    const Contexte& ctx = s.ctx;
    etat.AncienElement = -2;
    // L'astre est à son palais ; une marque à cheval sur deux palais prend celui du pointeur.
    int p = zone.sorte == SorteZone::Astre || !caseSousPointeur ? zone.palais : caseSousPointeur->numero;
    if (!EstPalais(p))
        return;
    const TypePalais& palais = ctx.palais.TabPalais(p);
    const int secteur = SecteurDuPalais(ctx, p);
    QString nom;
    bool decrit = false;
    switch (zone.sorte)
    {
    case SorteZone::Astre:
        if (!Tableau<QString, TablesAstres::kNombre>::contient(zone.numero))
            return;
        nom = ctx.astres.NomsFrancaisAstres(zone.numero);
        r.affichage = AffAstre(s, zone.numero, secteur, p);
        decrit = true;
        break;
    case SorteZone::Barre:
        r.affichage = AffBarre(s, zone.numero, palais.Parite);
        break;
    case SorteZone::EntetePalais:
        r.affichage = AffPalais(s, p);
        decrit = true;
        break;
    case SorteZone::Secteur:
        r.affichage = AffSecteur(s, p, detaille);
        decrit = true;
        break;
    case SorteZone::HexagrammeDecennie:
        r.affichage = AffHexagrammes(s, {{kTitreHexagrammeDecennie, zone.numero}});
        break;
    default:
        // Une ligne sans astre.
        nom = QStringLiteral("Aucun");
        break;
    }
    r.Panneau3 = QStringLiteral("Palais : ") + palais.NomSecteur.trimmed() + QStringLiteral("  Astre : ") +
                 nom + QStringLiteral(" Sect : ") + QString::number(decrit ? secteur : 0);
}

} // namespace

QPointF PourcentImprimable(const page::ControlePage& page, double xTwips, double yTwips)
{
    const double largeur = page.PageWidth() - page.MarginLeft - page.MarginRight;
    const double hauteur = page.PageHeight() - page.MarginTop - page.MarginBottom;
    if (largeur <= 0 || hauteur <= 0)
        return {};
    return {100.0 * (xTwips - page.MarginLeft) / largeur, 100.0 * (yTwips - page.MarginTop) / hauteur};
}

bool PasseFiltre(EtatInspecteur& etat, double x, double y)
{
    if (std::abs(etat.AncienX - x) < kFiltre && std::abs(etat.AncienY - y) < kFiltre)
        return false;
    etat.AncienX = Arrondi(x);
    etat.AncienY = Arrondi(y);
    return true;
}

ReponsePointeur DecritPoint(EtatInspecteur& etat, SourcesDescriptions& sources, bool detaille, int page,
                            double xPourcent, double yPourcent)
{
    ReponsePointeur r;
    const Contexte& ctx = sources.ctx;
    const ZonesDessinees& zones = ctx.theme.zones;
    if (zones.zones.empty() || page < 1 || page > 2 || (page == 2 && !ctx.modes.AnalyseStructurelle))
        return r;
    r.Panneau2 = QStringLiteral("Page\u00A0: %1 X = %2\u00A0% Y = %3\u00A0%")
                     .arg(page)
                     .arg(Arrondi(xPourcent))
                     .arg(Arrondi(yPourcent));
    // Ce que le thème a posé là, tel qu'il l'a posé : la zone du dessus l'emporte.
    const QPointF point(xPourcent, yPourcent);
    const ZoneDessinee* zone = zones.dessus(page, point);
    if (!zone)
        return r;
    switch (zone->sorte)
    {
    case SorteZone::Centre:
    case SorteZone::HexagrammeDestin:
    case SorteZone::Portail:
    case SorteZone::HexagrammePortail:
        DecritCentre(etat, sources, *zone, r);
        break;
    case SorteZone::Hexagramme:
        // Un hexagramme des pages de périodes, hors des cases.
        r.Panneau3 = QStringLiteral("Hexagramme n°\u00A0%1").arg(zone->numero);
        r.affichage = AffHexagrammes(sources, {{kTitreHexagramme, zone->numero}});
        break;
    default:
        DecritPalais(etat, sources, detaille, *zone, zones.dessous(page, point, SorteZone::Palais), r);
        break;
    }
    return r;
}

} // namespace inspecteur
