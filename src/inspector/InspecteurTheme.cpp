#include "inspector/InspecteurTheme.h"

#include "shared/Contexte.h"

#include <algorithm>
#include <cmath>

namespace inspecteur
{

namespace
{

constexpr int kFiltre = 5;
constexpr int kLignesPalais = TypePalais::kLignes;

// Arrondi au pair le plus proche pour une moitié, comme les conversions du système.
int Arrondi(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

int Plancher(double v)
{
    return static_cast<int>(std::floor(v));
}

bool EstPalais(int p)
{
    return p >= 1 && p <= 12;
}

int Suivant(int p)
{
    return (p % 12) + 1;
}

// Une description en recouvre une autre : ce qu'elle nomme remplace, le reste demeure.
void Recouvre(AffichageElement& dessous, const AffichageElement& dessus)
{
    const auto prend = [](std::optional<QString>& a, const std::optional<QString>& b)
    {
        if (b)
            a = b;
    };
    prend(dessous.Titre, dessus.Titre);
    prend(dessous.Legende1, dessus.Legende1);
    prend(dessous.Valeur1, dessus.Valeur1);
    prend(dessous.Legende2, dessus.Legende2);
    prend(dessous.Valeur2, dessus.Valeur2);
    prend(dessous.Legende3, dessus.Legende3);
    prend(dessous.Valeur3, dessus.Valeur3);
    prend(dessous.TexteRtf, dessus.TexteRtf);
}

// Les marques des barres s'écrivent sur les bords entre palais voisins : ces zones-là, par tiers
// de palais et par ligne (l < 1 pour l'en-tête).
bool ZoneBarre(int p, int tiers, int l)
{
    const bool entete = l < 1;
    if (tiers == 1)
    {
        switch (p)
        {
        case 1:
        case 2:
        case 7:
        case 8:
            return l == 6;
        case 9:
            return l == 6 || l == 12;
        case 12:
            return l == 6 || entete;
        case 10:
        case 11:
            return entete || l == 12;
        default:
            return false;
        }
    }
    if (tiers == 3)
    {
        switch (p)
        {
        case 3:
            return entete;
        case 4:
        case 5:
            return entete || l == 12;
        case 6:
            return l == 12;
        default:
            return false;
        }
    }
    return false;
}

// 1 Barre de Coupe, 10 Barre de Néant, 11 les deux, 0 sans barre sous le pointeur.
int SorteBarre(const Contexte& ctx, int p, int tiers, int l)
{
    if (!ZoneBarre(p, tiers, l))
        return 0;
    const int coupe = ctx.astres.PalaisBarreCoupe;
    const int neant = ctx.astres.PalaisBarreNeant;
    int sorte = 0;
    if (EstPalais(coupe) && (p == coupe || p == Suivant(coupe)))
        sorte += 1;
    if (EstPalais(neant) && (p == neant || p == Suivant(neant)))
        sorte += 10;
    return sorte;
}

// Le centre du carré : le panneau du Destin et la couronne des portails.
void DecritCentre(EtatInspecteur& etat, SourcesDescriptions& s, int x0, int y0, ReponsePointeur& r)
{
    const Contexte& ctx = s.ctx;
    const double xc = (x0 - 25) / 50.0 * 100;
    const double yc = (y0 - 25) / 50.0 * 100;
    const int colonne = std::clamp(Plancher(xc / 25) + 1, 1, 4);
    const int rangee = std::clamp(Plancher(yc / 25) + 1, 1, 4);
    const int code = 10 * colonne + rangee;
    if (code == 22 || code == 23 || code == 32 || code == 33)
    {
        const bool hexagramme = xc >= 62 && xc < 75 && yc >= 25 && yc < 32.5;
        if (!hexagramme)
        {
            r.Panneau3 = QStringLiteral("Case Centrale");
            return;
        }
        if (etat.AncienElement == -1)
            return;
        etat.AncienElement = -1;
        r.Panneau3 = QStringLiteral("Case Centrale : Hexagramme n°%1").arg(ctx.theme.NumHexagrammeDestin);
        r.affichage = AffHexagrammeDestin(s);
        return;
    }

    const int p = ctx.theme.GrillePalais(colonne)(rangee);
    if (!EstPalais(p))
        return;
    r.Panneau3 = QStringLiteral("Portail : ") + ctx.palais.TabPalais(p).NomSecteur;
    if (!ctx.modes.MethodePortails)
        return;
    const TypeCadre& cadre = ctx.palais.CoordPortails(p);
    const double milieu = cadre.X1 + (cadre.X2 - cadre.X1) / 2;
    if (!(milieu < x0 && x0 < cadre.X2 && cadre.Y2 - 5 < y0 && y0 < cadre.Y2))
        return;
    if (etat.AncienElement == p)
        return;
    etat.AncienElement = p;
    const ResultatsPeriodes& pe = ctx.periodes;
    QList<QPair<QString, int>> hexagrammes;
    if (pe.PortailAnnee == p)
        hexagrammes.append({kTitreHexagrammeAnnee, pe.NumHexagrammeAnnee});
    if (pe.PortailMois == p)
        hexagrammes.append({kTitreHexagrammeMois, pe.NumHexagrammeMois});
    if (pe.PortailJour == p)
        hexagrammes.append({kTitreHexagrammeJour, pe.NumHexagrammeJour});
    if (pe.PortailHeure == p)
        hexagrammes.append({kTitreHexagrammeHeure, pe.NumHexagrammeHeure});
    r.affichage = AffHexagrammes(s, hexagrammes);
}

// Un palais de la couronne du carré ou un cadre de l'analyse structurelle.
void DecritPalais(EtatInspecteur& etat, SourcesDescriptions& s, bool detaille, bool structure, int colonne,
                  int rangee, double xPourcent, double yPourcent, ReponsePointeur& r)
{
    const Contexte& ctx = s.ctx;
    etat.AncienElement = -2;
    const int p = ctx.theme.GrillePalais(colonne)(rangee);
    if (!EstPalais(p))
        return;
    const TypeCadre* cadre = &ctx.palais.CoordPalais(p);
    if (structure)
    {
        const int f = ctx.palais.OrdreCadresTheme(colonne)(rangee);
        if (!Tableau<TypeCadre, 10>::contient(f))
            return;
        cadre = &ctx.palais.CadresCentreTheme(f);
    }
    const double echelle = ctx.FacteurEchelle > 0 ? ctx.FacteurEchelle : 1.0;
    int l = Plancher((yPourcent - cadre->Y1 - 1.2) / 1.8 / echelle);
    if (structure)
        l = std::min(l, kLignesPalais);
    const double largeur = structure ? 33 : 25;
    const int tiers = std::max(Plancher((xPourcent - cadre->X1 - 1.2) / largeur * 3 / echelle) + 1, 1);

    const TypePalais& palais = ctx.palais.TabPalais(p);
    const int secteur = SecteurDuPalais(ctx, p);
    // Une ligne lue au-delà des colonnes d'astres (pointeur loin sous le carré) ne désigne rien.
    const bool ligneAstre = l >= 1 && l <= kLignesPalais;
    bool ligneLue = false;
    int astre = 0;
    bool decrit = false;
    int barre = 0;
    AffichageElement affichage;
    if (tiers == 1)
    {
        barre = SorteBarre(ctx, p, tiers, l);
        if (ligneAstre)
        {
            ligneLue = true;
            astre = palais.AstresSecondaires(l);
        }
        else if (l < 1 && barre == 0)
        {
            affichage = AffPalais(s, p);
            decrit = true;
        }
    }
    else if (tiers == 2)
    {
        if (l < 1)
        {
            affichage = AffSecteur(s, p, detaille);
            decrit = true;
        }
        else if (ligneAstre)
        {
            ligneLue = true;
            astre = palais.AstresPrimaires(l);
        }
    }
    else if (tiers == 3)
    {
        barre = SorteBarre(ctx, p, tiers, l);
        if (ligneAstre)
        {
            ligneLue = true;
            astre = palais.AstresTertiaires(l);
        }
        else if (l < 1 && p == ctx.periodes.NumPalaisDecennieCourante)
            affichage = AffHexagrammes(s, {{kTitreHexagrammeDecennie, ctx.periodes.NumHexagrammeDecennie}});
    }

    QString nom;
    const bool astreValide = Tableau<QString, TablesAstres::kNombre>::contient(astre);
    if (ligneLue)
        nom = astreValide ? ctx.astres.NomsFrancaisAstres(astre) : QStringLiteral("Aucun");
    if (astreValide)
    {
        affichage = AffAstre(s, astre, secteur, p);
        decrit = true;
    }
    if (barre != 0)
        Recouvre(affichage, AffBarre(s, barre, palais.Parite));

    r.affichage = affichage;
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
    const bool structure = ctx.modes.AnalyseStructurelle;
    if (ctx.theme.GrillePalais(1)(1) == 0 || page < 1 || page > 2 || (page == 2 && !structure))
        return r;
    const int x = Arrondi(xPourcent);
    const int y = Arrondi(yPourcent);
    r.Panneau2 = QStringLiteral("Page : %1 X =%2% Y =%3%").arg(page).arg(x).arg(y);
    if (structure)
    {
        const int colonne = std::clamp(Plancher(x / 33.0) + 1, 1, 3);
        const int rangee = y < 54 ? 1 : 2;
        DecritPalais(etat, sources, detaille, true, colonne, rangee, x, y, r);
        return r;
    }
    const int colonne = std::clamp(Plancher(x / 25.0) + 1, 1, 4);
    const int rangee = std::clamp(Plancher(y / 25.0) + 1, 1, 4);
    const int code = 10 * colonne + rangee;
    if (code == 22 || code == 23 || code == 32 || code == 33)
        DecritCentre(etat, sources, x, y, r);
    else
        DecritPalais(etat, sources, detaille, false, colonne, rangee, x, y, r);
    return r;
}

} // namespace inspecteur
