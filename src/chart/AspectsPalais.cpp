#include "chart/AspectsPalais.h"

#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Palais.h"
#include "shared/PersonneCourante.h"

namespace theme
{

namespace
{
constexpr page::Couleur kGrisClair = 0xC0C0C0;

// Palais n pas plus loin que sel, plus un, ramené dans 1 à 12 : ((sel + n) mod 12) + 1.
int Decale(int sel, int n)
{
    return ((sel + n) % 12) + 1;
}

double CentreX(const Contexte& ctx, int p)
{
    return ctx.palais.CoordPalais(p).X1 + 12.5;
}
double CentreY(const Contexte& ctx, int p)
{
    return ctx.palais.CoordPalais(p).Y1 + 12.5;
}

// Marque d'un palais dans un trigone : chaque trigone a un palais de chaque sorte.
QString MarqueTrigone(int p)
{
    switch (p % 3)
    {
    case 0:
        return QStringLiteral("(1)");
    case 1:
        return QStringLiteral("(2)");
    default:
        return QStringLiteral("(3)");
    }
}
} // namespace

void TraceLiaisonPalais(page::ControlePage& planche, const Contexte& ctx, int a, int b)
{
    planche.PenColor = kGrisClair;
    planche.PenStyle = 0;
    planche.BrushStyle = 0;
    dessin::DessineLigne(planche, CentreX(ctx, a), CentreY(ctx, a), CentreX(ctx, b), CentreY(ctx, b));
    planche.PenColor = 0;
}

void TraceAspectsPalais(page::ControlePage& planche, const Contexte& ctx)
{
    const int sel = ctx.personne.NumPalaisSelectionne;
    const int mode = ctx.personne.ModeSelectionPalais & 0xFF;
    if (sel < 1 || sel > 12)
        return;
    if (mode & EtudeOpposition)
        TraceLiaisonPalais(planche, ctx, sel, Decale(sel, 5));
    if (mode & EtudeTrigone)
    {
        const int trigone[3] = {sel, Decale(sel, 3), Decale(sel, 7)};
        for (int p : trigone)
            dessin::InscritTexte(planche, CentreX(ctx, p), CentreY(ctx, p), MarqueTrigone(p));
        for (int i = 0; i < 3; ++i)
            TraceLiaisonPalais(planche, ctx, trigone[i], trigone[(i + 1) % 3]);
    }
    if (mode & EtudeCarre)
    {
        TraceLiaisonPalais(planche, ctx, sel, Decale(sel, 5));
        TraceLiaisonPalais(planche, ctx, Decale(sel, 2), Decale(sel, 8));
    }
    if (mode & EtudeQuinconce)
    {
        TraceLiaisonPalais(planche, ctx, sel, Decale(sel, 4));
        TraceLiaisonPalais(planche, ctx, sel, Decale(sel, 6));
    }
}

} // namespace theme
