#include "chart/Maisons.h"

#include "drawing/Emplacements.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Palais.h"
#include "shared/PersonneCourante.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesNoms.h"

namespace theme
{

namespace
{
constexpr page::Couleur kRougeSombre = 0x000080;

// Écrit un texte en gras taille 10 dans la couleur donnée, puis rend la couleur trouvée.
void InscritEnGras(page::ControlePage& planche, double x, double y, page::Couleur couleur,
                   const QString& texte)
{
    const page::Couleur CouleurTexteSauvee = planche.TextColor;
    planche.FontSize = 10;
    planche.FontBold = true;
    planche.TextColor = couleur;
    dessin::InscritTexte(planche, x, y, texte);
    planche.TextColor = CouleurTexteSauvee;
    planche.FontBold = false;
}
} // namespace

int PalaisDestin(int mois, int heure)
{
    return ((mois - heure + 14) % 12) + 1;
}

int PalaisMaturite(int mois, int heure)
{
    int p = mois + heure + 1;
    while (p > 12)
        p -= 12;
    return p;
}

namespace
{
// Palais de la maison k (1 à 12), comptée depuis le Destin.
int PalaisDeMaison(int NumPalaisDestin, int k)
{
    return ((NumPalaisDestin + k - 2) % 12) + 1;
}
} // namespace

void NommeMaisons(PalaisTheme& palais, const TablesNoms& noms, int NumPalaisDestin)
{
    for (int k = 1; k <= 12; ++k)
        palais.TabPalais(PalaisDeMaison(NumPalaisDestin, k)).NomSecteur = noms.NomsPalais(k);
}

void ChoisitDestinSansChoix(PersonneCourante& personne, int NumPalaisDestin)
{
    if (personne.NumPalaisSelectionne != 0)
        return;
    personne.NumPalaisSelectionne = NumPalaisDestin;
    personne.ModeSelectionPalais = 0;
}

void InscritNomsPalais(page::ControlePage& planche, const Contexte& ctx)
{
    for (int k = 1; k <= 12; ++k)
    {
        const int p = PalaisDeMaison(ctx.theme.NumPalaisDestin, k);
        const TypeCadre& cadre = ctx.palais.CoordPalais(p);
        InscritEnGras(planche, cadre.X1 + 12, cadre.Y1, k == 1 ? kRougeSombre : 0,
                      ctx.palais.TabPalais(p).NomSecteur);
    }
}

void PlacePalaisMaturite(page::ControlePage& planche, const Contexte& ctx)
{
    const TypeCadre& cadre = ctx.palais.CoordPalais(ctx.theme.NumPalaisMaturite);
    // Sous le titre, « Maturité » le chevaucherait et toucherait la première ligne d'astres : il
    // suit le titre sur sa ligne, réduit jusqu'à 7 points s'il le faut pour finir avant ce qui
    // occupe déjà la ligne ; sans place, il passe en 5 points sous la ligne des heures.
    planche.FontSize = 10;
    planche.FontBold = true;
    const QString texte = QStringLiteral("Maturité");
    const double apresTitre =
        dessin::PositionX(planche, cadre.X1 + 12) +
        planche.TextWidth(ctx.palais.TabPalais(ctx.theme.NumPalaisMaturite).NomSecteur.trimmed() +
                          QLatin1Char(' '));
    const double place =
        dessin::FinLibre(planche, apresTitre, dessin::PositionY(planche, cadre.Y1),
                         dessin::PositionX(planche, cadre.X2 - 1), dessin::HauteurLigne(planche)) -
        apresTitre;
    while (planche.FontSize > 7 && planche.TextWidth(texte) > place)
        planche.FontSize -= 0.5;
    const page::Couleur CouleurTexteSauvee = planche.TextColor;
    planche.TextColor = kRougeSombre;
    if (planche.TextWidth(texte) <= place)
        dessin::InscritTexte(planche, dessin::PourcentLargeur(planche, apresTitre - planche.MarginLeft),
                             cadre.Y1, texte);
    else
    {
        // Au-dessus de la colonne de gauche des astres, à la première place libre de la bande.
        planche.FontSize = dessin::kCorpsMinimal;
        const QRectF bande =
            dessin::ZoneTwips(planche, cadre.X1 + 2, cadre.Y1 + 1.8, cadre.X2 - 1, cadre.Y1 + 3);
        const double hauteur = dessin::HauteurLigne(planche);
        const QPointF coin = dessin::PositionLibre(dessin::BoitesOccupees(planche, bande), bande,
                                                   QSizeF(planche.TextWidth(texte), hauteur), bande.topLeft(),
                                                   QSizeF(bande.width() / 40, hauteur / 4))
                                 .value_or(bande.topLeft());
        dessin::EcritLignes(planche, coin, {texte}, hauteur);
    }
    planche.TextColor = CouleurTexteSauvee;
    planche.FontBold = false;
}

int CalculeTrigramme(int palais, bool sens)
{
    static constexpr int kSensDirect[12] = {3, 3, 6, 2, 2, 4, 7, 7, 5, 8, 8, 1};
    static constexpr int kSensInverse[12] = {3, 6, 6, 2, 4, 4, 7, 5, 5, 8, 1, 1};
    if (palais < 1 || palais > 12)
        return 0;
    return sens ? kSensDirect[palais - 1] : kSensInverse[palais - 1];
}

} // namespace theme
