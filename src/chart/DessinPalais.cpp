#include "chart/DessinPalais.h"

#include "chart/ZonesTheme.h"
#include "drawing/Emplacements.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Options.h"
#include "shared/Palais.h"
#include "shared/PersonneCourante.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesNoms.h"

#include <algorithm>
#include <optional>

namespace theme
{

namespace
{
constexpr page::Couleur kAzur = 0xFF8000;
constexpr page::Couleur kVert = 0x008000;
constexpr page::Couleur kBlanc = 0xFFFFFF;
constexpr page::Couleur kRosePale = 0xEAEAFF;
constexpr page::Couleur kGrisPale = 0xEBEBEB;
constexpr int kPlein = 0;
constexpr int kTransparent = 1;
constexpr int kVersLeHaut = 900;
constexpr int kVersLeBas = 2700;

void PinceauTransparent(page::ControlePage& planche)
{
    planche.BrushColor = kBlanc;
    planche.BrushStyle = kTransparent;
}

// Le palais de la décennie en cours, dont la décennie commence à cet âge ; les décennies 13 et
// 14 retombent sur les palais des deux premières.
bool EstPalaisDecennieCourante(const Contexte& ctx, int p)
{
    const int age = ((ctx.NumDecennie - 1) % 12) * 10 + ctx.theme.NumCuc;
    return ctx.modes.DecennieFixee && ctx.palais.TabPalais(p).DebutDecennie == age;
}

// Fond du palais p, aucun quand il reste transparent. Une étude pressée l'emporte sur la décennie :
// c'est ce que l'utilisateur regarde ; le palais de la décennie partenaire garde son rose.
std::optional<page::Couleur> FondPalais(const Contexte& ctx, int p)
{
    const int choisi = ctx.personne.NumPalaisSelectionne;
    const int etudes = ctx.personne.ModeSelectionPalais & 0x7F;
    if (choisi >= 1 && choisi <= 12 && etudes != 0)
    {
        if (p == choisi)
            return kGrisPale;
        for (int bit = 1; bit <= 64; bit <<= 1)
            if ((etudes & bit) && PartenairesEtude(bit, choisi).contains(p))
                return kRosePale;
    }
    if (EstPalaisDecennieCourante(ctx, p))
        return kRosePale;
    return std::nullopt;
}

void InscritTexteFixe(page::ControlePage& planche, double x, double y, double taille, page::Couleur couleur,
                      int angle, const QString& texte)
{
    planche.FontSize = taille;
    planche.TextColor = couleur;
    planche.TextAngle = angle;
    dessin::InscritTexte(planche, x, y, texte);
}
} // namespace

double CorpsAEchelle(double taille, double F)
{
    return std::max(dessin::kCorpsMinimal, taille * F);
}

int PalaisDecale(int p, int k)
{
    return ((p + k - 1) % 12) + 1;
}

QVector<int> PartenairesEtude(int bit, int p)
{
    switch (bit)
    {
    case 1:
        return {PalaisDecale(p, 6)};
    case 2:
        return {PalaisDecale(p, 4), PalaisDecale(p, 8)};
    case 4:
        return {PalaisDecale(p, 6), PalaisDecale(p, 3), PalaisDecale(p, 9)};
    case 8:
        return {PalaisDecale(p, 1), PalaisDecale(p, 11)};
    case 32:
        return {PalaisDecale(p, 5), PalaisDecale(p, 7)};
    case 16:
        return {PalaisDecale(p, 2), PalaisDecale(p, 10)};
    case 64:
        // Le palais en face de l'autre côté de l'axe vertical du thème.
        return {p == 1 ? 2 : p == 2 ? 1 : 15 - p};
    default:
        return {};
    }
}

void DessinePalais(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones, int p,
                   const TypeCadre& cadre, bool copie)
{
    const double F = ctx.FacteurEchelle;
    const page::Couleur CouleurTexteSauvee = planche.TextColor;
    planche.FontSize = CorpsAEchelle(8, F);

    if (!copie)
    {
        // Le fond est peint avec le cadre, avant les textes et les astres qui se posent dessus.
        const std::optional<page::Couleur> fond = FondPalais(ctx, p);
        planche.BrushColor = fond.value_or(kBlanc);
        planche.BrushStyle = fond ? kPlein : kTransparent;
        dessin::DessineRectangle(planche, cadre.X1, cadre.Y1, cadre.X2, cadre.Y2);
    }
    PinceauTransparent(planche);

    const TypePalais& palais = ctx.palais.TabPalais(p);
    const QString entete = ctx.noms.NomsBranches(p) + "(" + palais.Animal.trimmed() + ") " +
                           palais.Parite.trimmed() + " " + palais.ElementBranche.trimmed();
    const QString heures =
        palais.Heures.trimmed() + QStringLiteral("  -  ") +
        (palais.NumMois == 1 ? QStringLiteral("1re") : QString::number(palais.NumMois) + QLatin1Char('e')) +
        QStringLiteral(" lune");
    const QString direction = palais.Direction.trimmed() + QStringLiteral(" - ") + palais.Couleur.trimmed();

    // Les deux textes des côtés tiennent entre la ligne des heures et celle de l'en-tête : ils se
    // réduisent, puis s'écourtent.
    const double cote =
        dessin::PositionY(planche, cadre.Y2 - 3 * F) - dessin::PositionY(planche, cadre.Y1 + 2 * F);
    InscritTexteFixe(planche, cadre.X1 + F, cadre.Y2 - 2.5 * F, CorpsAEchelle(8, F), kVert, 0, entete);
    planche.FontSize = CorpsAEchelle(6, F);
    const QString saison = dessin::AjusteTexte(planche, palais.SaisonOrgane.trimmed(),
                                               dessin::PositionY(planche, cadre.Y2 - 4 * F) -
                                                   dessin::PositionY(planche, cadre.Y1 + 2 * F));
    InscritTexteFixe(planche, cadre.X1 + 0.5 * F, cadre.Y2 - 4 * F, planche.FontSize, kAzur, kVersLeHaut,
                     saison);
    InscritTexteFixe(planche, cadre.X1 + F, cadre.Y1 + 0.5 * F, CorpsAEchelle(6, F), kAzur, 0, heures);
    planche.FontSize = CorpsAEchelle(6, F);
    const QString cap = dessin::AjusteTexte(planche, direction, cote);
    InscritTexteFixe(planche, cadre.X2 - 0.5 * F, cadre.Y1 + 2 * F, planche.FontSize, kAzur, kVersLeBas, cap);

    planche.TextAngle = 0;
    planche.FontSize = CorpsAEchelle(10, F);
    planche.TextColor = CouleurTexteSauvee;

    // Pour l'inspecteur : la case, puis son haut, au-dessus de la première ligne d'astres, où
    // le tiers gauche (les heures) montre le palais et celui du milieu (le nom) son secteur.
    const double basEntete = cadre.Y1 + 1.2 + 1.8 * F;
    const double tiers = (cadre.X2 - cadre.X1) / 3;
    NoteZone(zones, planche, SorteZone::Palais, p, p,
             RectanglePourcent(cadre.X1, cadre.Y1, cadre.X2, cadre.Y2));
    NoteZone(zones, planche, SorteZone::EntetePalais, p, p,
             RectanglePourcent(cadre.X1, cadre.Y1, cadre.X1 + tiers, basEntete));
    NoteZone(zones, planche, SorteZone::Secteur, p, p,
             RectanglePourcent(cadre.X1 + tiers, cadre.Y1, cadre.X2 - tiers, basEntete));
}

void CreationVarPalais(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones)
{
    for (int p = 1; p <= 12; ++p)
        DessinePalais(planche, ctx, zones, p, ctx.palais.CoordPalais(p));
}

} // namespace theme
