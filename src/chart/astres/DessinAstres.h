#pragma once

#include "chart/astres/PlacementAstres.h"
#include "platform/page/ControlePage.h"
#include "shared/ZonesDessinees.h"

#include <QRectF>
#include <QString>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

struct Contexte;

namespace theme
{

// Couleurs des deux barres et de leur astérisque.
inline constexpr Couleur kCouleurBarre = 0x0000FF;      // rouge
inline constexpr Couleur kCouleurBarreSinge = 0x808080; // gris, barre partant du Singe
inline constexpr Couleur kCouleurBarreTigre = 0x529A62; // vert du bois, barre partant du Tigre

// Écrit sur la page du thème les astres et les barres que le placement lui confie : le texte de
// l'astre (signe, nom, brillance) à sa ligne et dans sa colonne, dans la couleur de son élément
// si l'option le veut, et ses icônes (astre annuel ou rattaché, groupe mis en évidence, astre
// marqué, analyse élémentale). Lit les options, les tables d'astres et l'échelle du contexte, et
// relève dans `zones` la boîte de chaque nom et de chaque marque.
// Les colonnes de gauche et de droite partagent les lignes d'un palais : quand deux noms longs
// s'y rencontreraient, le second s'écrit plus petit pour tenir à côté du premier. Un même objet
// sert à toutes les feuilles d'un document.
// Pas entre deux lignes d'astres d'un palais (pour cent) et corps de leurs textes (points) : 1,8 %
// et 10 points à l'échelle F tant que ses lignes tiennent au-dessus des étiquettes des décennies,
// resserrés et réduits d'autant au-delà, sans descendre sous le corps minimal.
struct LignesPalais
{
    double pas;
    double corps;
};
LignesPalais LignesDuPalais(int nbLignes, double F, double hauteurCadre);
// Haut de la ligne n d'un palais dont le haut est Y1, en pour cent.
double HautLigneAstre(double Y1, int ligne, const LignesPalais& lignes);

class DessinAstres : public TraceAstres
{
public:
    DessinAstres(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones);

    void ecritAstre(const AstreInscrit& astre) override;
    // Marque « B/C » ou « B/N » sur la frontière entre le palais et le suivant.
    void ecritBarre(int palais, const QString& texteBarre) override;
    // Entre les deux, astres et barres sont gardés puis écrits ensemble, chaque palais à son pas ;
    // hors d'une passe ils s'écrivent aussitôt, au pas ordinaire.
    void commence() override;
    void termine() override;

private:
    // Ce que les textes de côté occupent déjà d'une ligne d'un palais, en twips.
    struct LigneOccupee
    {
        double finGauche;   // bout du texte de gauche, icônes comprises
        double debutDroite; // début du texte de droite, icônes comprises
    };
    // Une ligne : la feuille, le coin du palais ou du cadre, le numéro de ligne.
    using CleLigne = std::tuple<int, double, double, int>;

    // Les cases d'icônes devant un texte de côté et l'icône d'état à dessiner dans la dernière.
    struct IconesAstre
    {
        int cases = 0;
        double largeur = 0; // d'une case, en twips
        const page::Image* etat = nullptr;
    };

    void dessineAstre(const AstreInscrit& astre, int nbLignes);
    void dessineBarre(int palais, const QString& texteBarre);
    // Chacune rend la boîte de ce qu'elle a posé, en pour cent.
    QRectF ecritAstreDeCote(const AstreInscrit& astre, const QString& texte, const LignesPalais& lignes);
    // Icônes à l'échelle F.
    IconesAstre iconesDe(const AstreInscrit& astre, double F) const;
    QRectF ecritAstreAuCentre(const AstreInscrit& astre, const QString& texte, const LignesPalais& lignes);
    // Réduit la police pour que le texte tienne dans la place, s'il la dépasse, sans descendre sous
    // le corps minimal : il s'écourte alors. Rend la largeur du texte retenu dans sa police.
    double ajusteALaPlace(QString& texte, double place);

    page::ControlePage& planche_;
    const Contexte& ctx_;
    ZonesDessinees& zones_;
    page::Image imageAstre_;   // astre rattaché à l'année (transformations)
    page::Image imageAnnuel_;  // astre annuel de l'année d'étude
    page::Image imageGroupe_;  // membre du groupe mis en évidence
    page::Image imageMarque_;  // astre marqué par l'utilisateur
    page::Image imageElement_; // analyse élémentale
    std::map<CleLigne, LigneOccupee> lignes_;
    bool differe_ = false;
    std::vector<AstreInscrit> astresGardes_;
    std::vector<std::pair<int, QString>> barresGardees_;
};

// Relie par un trait de couleur les deux astres de chaque couple placé dans le thème, du milieu
// d'un texte au milieu de l'autre ; le trait ne barre aucun texte ni aucune image du thème. La
// couleur des traits continue son cycle depuis IndexCouleurCouple (ListeCouplesAstres).
void TraceCouplesAstres(page::ControlePage& planche, const Contexte& ctx, int& IndexCouleurCouple);
// Le centre du thème, en twips : le carré que les douze cases des portails entourent.
QRectF ZoneCentreTheme(const page::ControlePage& planche, const Tableau<TypeCadre, 12>& portails);
// Le carré des douze palais, centre compris, en twips.
QRectF ZoneDesPalais(const page::ControlePage& planche, const Contexte& ctx);

} // namespace theme
