#include "chart/DessinPalais.h"

#include "drawing/Emplacements.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"

namespace theme
{

namespace
{
constexpr page::Couleur kAzur = 0xFF8000;
constexpr page::Couleur kVert = 0x008000;
constexpr page::Couleur kBlanc = 0xFFFFFF;
constexpr page::Couleur kRosePale = 0xEAEAFF;
constexpr int kPlein = 0;
constexpr int kTransparent = 1;
constexpr int kVersLeHaut = 900;
constexpr int kVersLeBas = 2700;

void PinceauTransparent(page::ControlePage& vsprinter)
{
    vsprinter.BrushColor = kBlanc;
    vsprinter.BrushStyle = kTransparent;
}

// Le palais de la décennie en cours, dont la décennie commence à cet âge ; les décennies 13 et
// 14 retombent sur les palais des deux premières.
bool EstPalaisDecennieCourante(const Contexte& ctx, int p)
{
    const int age = ((ctx.NumDecennie - 1) % 12) * 10 + ctx.theme.NumCuc;
    return ctx.modes.DecennieFixee && ctx.palais.TabPalais(p).DebutDecennie == age;
}

void InscritTexteFixe(page::ControlePage& vsprinter, const Contexte& ctx, double x, double y, double taille,
                      page::Couleur couleur, int angle, const QString& texte)
{
    vsprinter.FontSize = taille;
    vsprinter.TextColor = couleur;
    vsprinter.TextAngle = angle;
    dessin::InscritTexte(vsprinter, ctx, x, y, texte);
}
} // namespace

void DessinePalais(page::ControlePage& vsprinter, Contexte& ctx, int p, const TypeCadre& cadre)
{
    const double F = ctx.FacteurEchelle;
    const page::Couleur CouleurTexteSauvee = vsprinter.TextColor;
    vsprinter.FontSize = 8 * F;

    if (!ctx.theme.ModeCopiePalais)
    {
        vsprinter.BrushColor = EstPalaisDecennieCourante(ctx, p) ? kRosePale : kBlanc;
        vsprinter.BrushStyle = EstPalaisDecennieCourante(ctx, p) ? kPlein : kTransparent;
        dessin::DessineRectangle(vsprinter, cadre.X1, cadre.Y1, cadre.X2, cadre.Y2);
    }
    PinceauTransparent(vsprinter);

    const TypePalais& palais = ctx.palais.TabPalais(p);
    const QString entete = ctx.noms.NomsBranches(p) + "(" + palais.Animal.trimmed() + ") " +
                           palais.Parite.trimmed() + " " + palais.ElementBranche.trimmed();
    const QString heures = palais.Heures.trimmed() + QStringLiteral("  -  ") +
                           QString::number(palais.NumMois) + QStringLiteral("ème lune");
    const QString direction = palais.Direction.trimmed() + QStringLiteral(" - ") + palais.Couleur.trimmed();

    // Les deux textes des côtés tiennent entre la ligne des heures et celle de l'en-tête : ils se
    // réduisent, puis s'écourtent.
    const double cote =
        dessin::PositionY(vsprinter, cadre.Y2 - 3 * F) - dessin::PositionY(vsprinter, cadre.Y1 + 2 * F);
    InscritTexteFixe(vsprinter, ctx, cadre.X1 + F, cadre.Y2 - 2.5 * F, 8 * F, kVert, 0, entete);
    vsprinter.FontSize = 6 * F;
    const QString saison = dessin::AjusteTexte(vsprinter, palais.SaisonOrgane.trimmed(),
                                               dessin::PositionY(vsprinter, cadre.Y2 - 4 * F) -
                                                   dessin::PositionY(vsprinter, cadre.Y1 + 2 * F));
    InscritTexteFixe(vsprinter, ctx, cadre.X1 + 0.5 * F, cadre.Y2 - 4 * F, vsprinter.FontSize, kAzur,
                     kVersLeHaut, saison);
    InscritTexteFixe(vsprinter, ctx, cadre.X1 + F, cadre.Y1 + 0.5 * F, 6 * F, kAzur, 0, heures);
    vsprinter.FontSize = 6 * F;
    const QString cap = dessin::AjusteTexte(vsprinter, direction, cote);
    InscritTexteFixe(vsprinter, ctx, cadre.X2 - 0.5 * F, cadre.Y1 + 2 * F, vsprinter.FontSize, kAzur,
                     kVersLeBas, cap);

    vsprinter.TextAngle = 0;
    vsprinter.FontSize = 10 * F;
    vsprinter.TextColor = CouleurTexteSauvee;
}

void CreationVarPalais(page::ControlePage& vsprinter, Contexte& ctx)
{
    for (int p = 1; p <= 12; ++p)
        DessinePalais(vsprinter, ctx, p, ctx.palais.CoordPalais(p));
}

} // namespace theme
