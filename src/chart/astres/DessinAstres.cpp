#include "chart/astres/DessinAstres.h"

#include "chart/ZonesTheme.h"
#include "chart/astres/CouplesAstres.h"
#include "chart/astres/TexteAstre.h"
#include "drawing/Couleurs.h"
#include "drawing/Emplacements.h"
#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"

#include <QDebug>
#include <QPointF>
#include <cmath>

namespace theme
{

namespace
{

using page::ControlePage;

// Côté d'une case d'icône devant un astre, en twips à l'échelle 1.
constexpr double kLargeurIcone = 240;
// Blanc laissé entre les textes de gauche et de droite d'une même ligne, en twips à l'échelle 1.
constexpr double kEcartColonnes = 60;

// Le texte d'une barre, sa couleur et son point de départ en pour cent, sur la frontière du
// palais avec le suivant dans l'ordre des branches.
struct Barre
{
    QString texte;
    Couleur couleur = kCouleurBarre;
    double x = 0;
    double y = 0;
    // Où la marque peut glisser le long de sa frontière si sa place est prise (pour cent), et si
    // elle glisse plutôt en hauteur (frontière verticale).
    QRectF zone;
    bool frontiereVerticale = false;
};

Barre BarreDuPalais(int p, const TypeCadre& c, const QString& texteBarre)
{
    Barre b;
    b.texte = texteBarre;
    if (p >= 6 && p <= 8) // rangée du haut : bord droit
    {
        b.x = c.X2 - 0.8;
        b.y = c.Y1 + 11.5;
    }
    else if (p == 12 || p == 1 || p == 2) // rangée du bas : bord gauche
    {
        b.x = c.X1 - 0.8;
        b.y = c.Y1 + 11.5;
    }
    else if (p >= 3 && p <= 5) // colonne de gauche : bord du haut
    {
        b.x = c.X2 - 4;
        b.y = c.Y1 - 1.1;
    }
    else // colonne de droite : bord du bas
    {
        b.x = c.X1 + 4;
        b.y = c.Y2 - 1.1;
    }
    if (p >= 6 && p <= 8)
        b.zone = QRectF(QPointF(c.X2 - 8, c.Y1 + 3), QPointF(c.X2 + 8, c.Y2 - 3));
    else if (p == 12 || p == 1 || p == 2)
        b.zone = QRectF(QPointF(c.X1 - 8, c.Y1 + 3), QPointF(c.X1 + 8, c.Y2 - 3));
    else if (p >= 3 && p <= 5)
        b.zone = QRectF(QPointF(c.X1 + 0.5, c.Y1 - 2), QPointF(c.X2 - 0.5, c.Y1 + 2.5));
    else
        b.zone = QRectF(QPointF(c.X1 + 0.5, c.Y2 - 2), QPointF(c.X2 - 0.5, c.Y2 + 2.5));
    b.frontiereVerticale = (p >= 6 && p <= 8) || p == 12 || p == 1 || p == 2;
    // Aux deux coins où la frontière tourne, la marque prend un astérisque et sa propre couleur.
    if (p == 9)
    {
        b.texte += QLatin1Char('*');
        b.couleur = kCouleurBarreSinge;
    }
    else if (p == 3)
    {
        b.texte += QLatin1Char('*');
        b.couleur = kCouleurBarreTigre;
    }
    return b;
}

} // namespace

LignesPalais LignesDuPalais(int nbLignes, double F, double hauteurCadre)
{
    // La dernière ligne commence au plus haut 6,5 % au-dessus du bas du palais : dessous, les
    // étiquettes des décennies et l'en-tête.
    const LignesPalais ordinaire{1.8 * F, 10 * F};
    if (nbLignes <= 0)
        return ordinaire;
    const double pas = std::min(ordinaire.pas, (hauteurCadre - 6.5 * F - 1.2) / nbLignes);
    return {pas, std::max(dessin::kCorpsMinimal, ordinaire.corps * pas / ordinaire.pas)};
}

double HautLigneAstre(double Y1, int ligne, const LignesPalais& lignes)
{
    return Y1 + 1.2 + lignes.pas * ligne;
}

DessinAstres::DessinAstres(ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones)
    : planche_(planche), ctx_(ctx), zones_(zones), imageAstre_(dessin::ChargeImage(QStringLiteral("astre"))),
      imageAnnuel_(dessin::ChargeImage(QStringLiteral("astreAnnuel"))),
      imageGroupe_(dessin::ChargeImage(QStringLiteral("groupe"))),
      imageMarque_(dessin::ChargeImage(QStringLiteral("marque"))),
      imageElement_(dessin::ChargeImage(QStringLiteral("analyseElement")))
{
}

void DessinAstres::commence()
{
    differe_ = true;
}

void DessinAstres::termine()
{
    differe_ = false;
    // Le nombre de lignes de chaque palais (ou cadre) fixe son pas.
    std::map<std::pair<double, double>, int> nbLignes;
    for (const AstreInscrit& a : astresGardes_)
    {
        int& n = nbLignes[{a.cadre.X1, a.cadre.Y1}];
        n = std::max(n, a.ligne);
    }
    for (const AstreInscrit& a : astresGardes_)
        dessineAstre(a, nbLignes[{a.cadre.X1, a.cadre.Y1}]);
    // Les marques après les astres, pour trouver leur place entre eux.
    for (const auto& [palais, texte] : barresGardees_)
        dessineBarre(palais, texte);
    astresGardes_.clear();
    barresGardees_.clear();
}

void DessinAstres::ecritAstre(const AstreInscrit& a)
{
    if (differe_)
        astresGardes_.push_back(a);
    else
        dessineAstre(a, 0);
}

void DessinAstres::ecritBarre(int palais, const QString& texteBarre)
{
    if (differe_)
        barresGardees_.emplace_back(palais, texteBarre);
    else
        dessineBarre(palais, texteBarre);
}

void DessinAstres::dessineAstre(const AstreInscrit& a, int nbLignes)
{
    if (a.astre < 1 || a.astre > TablesAstres::kNombre)
    {
        qCWarning(journal::theme).noquote()
            << QStringLiteral("Astre %1 inconnu : rien n'est écrit").arg(a.astre);
        return;
    }
    const FicheAstre& fiche = ctx_.astres.reference().fiches(a.astre);
    const QString texte = TexteAstreDegre(ctx_.astres, a.astre, a.brillance, ctx_.options);

    const Couleur couleurSauvee = planche_.TextColor;
    const bool grasSauve = planche_.FontBold;
    planche_.TextColor =
        ctx_.options.AffCouleurElement ? dessin::CouleurElement(fiche.Element).value_or(0) : a.couleur;
    planche_.FontBold = a.gras;
    // Les astres du centre sont sans échelle : ils ne s'écrivent que sur la page du thème.
    const double hauteur = a.cadre.Y2 - a.cadre.Y1;
    const QRectF boite = a.centre ? ecritAstreAuCentre(a, texte, LignesDuPalais(nbLignes, 1.0, hauteur))
                                  : ecritAstreDeCote(a, texte, LignesDuPalais(nbLignes, a.echelle, hauteur));
    // Pour l'inspecteur, au palais copié quand l'astre est une copie dans un cadre.
    NoteZone(zones_, planche_, SorteZone::Astre, a.astre, a.palaisCopie != 0 ? a.palaisCopie : a.palais,
             boite);

    planche_.FontBold = grasSauve;
    planche_.TextColor = couleurSauvee;
}

QRectF DessinAstres::ecritAstreDeCote(const AstreInscrit& a, const QString& texte, const LignesPalais& lignes)
{
    const ReleveBoites releve(planche_);
    const double F = a.echelle;
    const TypeCadre& c = a.cadre;
    const double y = HautLigneAstre(c.Y1, a.ligne, lignes);
    double x = c.X1 + 2 * F;
    if (a.colonne == ColonneAstre::Centre)
        x = c.X1 + 10 * F;
    else if (a.colonne == ColonneAstre::Droite)
        x = c.X2 - 2 * F;
    const bool aDroite = a.colonne == ColonneAstre::Droite;
    planche_.FontSize = lignes.corps;
    // Les icônes suivent le corps des lignes : dans un palais resserré, elles rapetissent avec
    // lui pour ne pas mordre sur la ligne suivante.
    const double echelleIcones = F * lignes.corps / (10 * F);
    const IconesAstre icones = iconesDe(a, echelleIcones);

    // Le texte tient entre son ancre et ce que l'autre colonne occupe déjà de la ligne.
    const double ancre = dessin::PositionX(planche_, x);
    const double devant = icones.cases * icones.largeur;
    const double ecart = kEcartColonnes * F;
    const CleLigne cle{planche_.nombreFeuilles(), c.X1, c.Y1, a.ligne};
    auto occupee = lignes_.try_emplace(cle, LigneOccupee{-1e9, 1e9}).first;
    QString ecrit = texte;
    if (a.colonne == ColonneAstre::Gauche)
    {
        const double largeur = ajusteALaPlace(ecrit, occupee->second.debutDroite - ecart - ancre - devant);
        dessin::InscritTexte(planche_, x, y, ecrit, devant);
        occupee->second.finGauche = ancre + devant + largeur;
    }
    else if (a.colonne == ColonneAstre::Droite)
    {
        const double largeur = ajusteALaPlace(ecrit, ancre - devant - ecart - occupee->second.finGauche);
        dessin::InscritTexteDroite(planche_, x, y, ecrit);
        occupee->second.debutDroite = ancre - devant - largeur;
    }
    else
        dessin::InscritTexte(planche_, x, y, ecrit, devant);
    // Le nom seul : une icône peut mordre sur la ligne voisine.
    const QRectF boite = releve.boite();

    if (icones.etat != nullptr)
        dessin::PlaceIconeAstre(planche_, x, y, *icones.etat, ecrit, icones.cases, echelleIcones, aDroite);
    if (ctx_.options.AnalyseElementale)
        dessin::PlaceIconeAstre(planche_, x, y, imageElement_, ecrit, 1, echelleIcones, aDroite);
    // Un texte réduit ne change pas la taille des suivants.
    planche_.FontSize = lignes.corps;
    return boite;
}

DessinAstres::IconesAstre DessinAstres::iconesDe(const AstreInscrit& a, double F) const
{
    // Une seule icône d'état est dessinée, dans la dernière case : l'icône annuelle l'emporte
    // sur le groupe, le groupe sur la marque. L'analyse élémentale prend la première case.
    const bool duGroupe = !a.placementAnnuel && ctx_.options.GroupeEnEvidence &&
                          ctx_.astres.reference().fiches(a.astre).estDuGroupe(ctx_.options.NumGroupeSel);
    const bool marque = !a.placementAnnuel && ctx_.astres.MarqueAstres(a.astre) != 0;
    IconesAstre icones;
    if (a.placementAnnuel)
    {
        icones.etat = a.annuelEnCours ? &imageAnnuel_ : &imageAstre_;
        icones.cases = 1;
        icones.largeur = icones.etat->Width * F;
    }
    if (marque)
    {
        icones.etat = &imageMarque_;
        icones.largeur = kLargeurIcone * F;
        ++icones.cases;
    }
    if (duGroupe)
    {
        icones.etat = &imageGroupe_;
        icones.largeur = imageGroupe_.Width;
        ++icones.cases;
    }
    if (ctx_.options.AnalyseElementale)
    {
        icones.largeur = kLargeurIcone * F;
        ++icones.cases;
    }
    return icones;
}

double DessinAstres::ajusteALaPlace(QString& texte, double place)
{
    const double largeur = planche_.TextWidth(texte);
    if (largeur <= place || place <= 0)
        return largeur;
    // Par demi-points, vers le bas, pour que le texte tienne à coup sûr ; au corps minimal, il
    // s'écourte.
    planche_.FontSize =
        std::max(dessin::kCorpsMinimal, std::floor(2 * planche_.FontSize * place / largeur) / 2);
    texte = dessin::ElideTexte(planche_, texte, place);
    return planche_.TextWidth(texte);
}

// L'Empereur et les astres majeurs : centrés à travers le palais, en taille 10 sans échelle (ils
// ne s'écrivent que sur la page du thème). Leur icône se met au bord gauche du palais sans
// décaler le texte, qui reste centré.
QRectF DessinAstres::ecritAstreAuCentre(const AstreInscrit& a, const QString& texte,
                                        const LignesPalais& lignes)
{
    const FicheAstre& fiche = ctx_.astres.reference().fiches(a.astre);
    const TypeCadre& c = a.cadre;
    const double y = HautLigneAstre(c.Y1, a.ligne, lignes);
    planche_.FontSize = lignes.corps;

    const page::Image* icone = nullptr;
    if (!ctx_.options.GroupeEnEvidence && ctx_.astres.MarqueAstres(a.astre) != 0)
        icone = &imageMarque_;
    else if (ctx_.options.GroupeEnEvidence && fiche.estDuGroupe(ctx_.options.NumGroupeSel))
        icone = &imageGroupe_;
    if (icone != nullptr)
    {
        dessin::PlaceIconeAstre(planche_, c.X1, y, *icone, texte, 1, a.echelle, false);
    }
    // Le nom seul, comme sur les côtés.
    const ReleveBoites releve(planche_);
    dessin::InscritTexteCentreColonne(planche_, c.X1, y, texte);
    return releve.boite();
}

void DessinAstres::dessineBarre(int palais, const QString& texteBarre)
{
    if (!Tableau<TypeCadre, 12>::contient(palais))
    {
        qCWarning(journal::theme).noquote()
            << QStringLiteral("Barre « %1 » : palais %2 inexistant, non écrite").arg(texteBarre).arg(palais);
        return;
    }
    const Barre b = BarreDuPalais(palais, ctx_.palais.CoordPalais(palais), texteBarre);
    const Couleur couleurSauvee = planche_.TextColor;
    planche_.TextColor = b.couleur;
    planche_.FontSize = 12;
    planche_.FontBold = true;
    // Une marque ne couvre ni l'autre barre ni les textes des palais voisins : elle glisse le long
    // de sa frontière jusqu'à la place libre la plus proche.
    // Sans place à 12 points, elle se réduit jusqu'à 8.
    const QRectF zone =
        dessin::ZoneTwips(planche_, b.zone.left(), b.zone.top(), b.zone.right(), b.zone.bottom());
    // Au moins un point de blanc de chaque côté des textes voisins, même posés juste hors de la
    // zone : collée à un titre de palais, la marque se lirait avec lui comme un seul mot. Les
    // boîtes s'élargissent de 50 twips, la recherche laissant deux lignes se frôler d'un dixième
    // de leur hauteur.
    constexpr double kBlanc = 50;
    std::vector<QRectF> occupees = dessin::BoitesOccupees(planche_, zone.adjusted(-kBlanc, 0, kBlanc, 0));
    for (QRectF& boite : occupees)
        boite.adjust(-kBlanc, 0, kBlanc, 0);
    const QPointF voulue(dessin::PositionX(planche_, b.x), dessin::PositionY(planche_, b.y));
    std::optional<QPointF> libre;
    for (double taille : {12.0, 10.0, 8.0})
    {
        planche_.FontSize = taille;
        const double h = dessin::HauteurLigne(planche_);
        libre = dessin::PositionLibre(occupees, zone, QSizeF(planche_.TextWidth(b.texte), h), voulue,
                                      QSizeF(zone.width() / 40, h / 4), b.frontiereVerticale ? 0.3 : 3);
        if (libre)
            break;
    }
    const double hauteur = dessin::HauteurLigne(planche_);
    const QPointF coin = libre.value_or(voulue);
    const ReleveBoites releve(planche_);
    dessin::EcritLignes(planche_, coin, {b.texte}, hauteur);
    NoteZone(zones_, planche_, SorteZone::Barre, SorteDeBarre(texteBarre), palais, releve.boite());
    planche_.TextColor = couleurSauvee;
    planche_.FontBold = false;
}

void TraceCouplesAstres(ControlePage& planche, const Contexte& ctx, int& IndexCouleurCouple)
{
    // Milieu du texte de l'astre en twips, un point sous le haut de sa ligne ; les icônes ne
    // comptent pas.
    auto milieu = [&planche, &ctx](const ExtremiteCouple& e)
    {
        const double demiLargeur = planche.TextWidth(e.texte(ctx.astres, ctx.options)) / 2;
        const double x = dessin::PositionX(planche, e.x) + (e.texteFinitEnX ? -demiLargeur : demiLargeur);
        return QPointF(x, dessin::PositionY(planche, e.y + 1));
    };
    // Tous les textes et images du thème restent lisibles, ceux des palais (les noms des deux
    // astres du couple compris) comme ceux du centre : un trait s'interrompt à leur traversée, à
    // deux points (40 twips) de leur bord ; entre deux lignes serrées, il ne reparaît pas.
    const std::vector<QRectF> occupees = dessin::BoitesOccupees(planche, ZoneDesPalais(planche, ctx));
    for (const CoupleAstres& trait :
         ListeCouplesAstres(ctx.astres, ctx.palais.TabPalais, ctx.palais.CoordPalais, IndexCouleurCouple))
    {
        planche.PenColor = trait.couleur;
        planche.PenStyle = 0;
        planche.BrushStyle = 0;
        for (const auto& [debut, fin] :
             dessin::TronconsLibres(occupees, milieu(trait.debut), milieu(trait.fin), 40))
            planche.Drawline(debut.x(), debut.y(), fin.x(), fin.y());
        planche.PenColor = 0;
    }
}

QRectF ZoneDesPalais(const ControlePage& planche, const Contexte& ctx)
{
    QRectF zone;
    for (int p = 1; p <= 12; ++p)
    {
        const TypeCadre& c = ctx.palais.CoordPalais(p);
        zone |= dessin::ZoneTwips(planche, c.X1, c.Y1, c.X2, c.Y2).normalized();
    }
    return zone;
}

QRectF ZoneCentreTheme(const page::ControlePage& planche, const Tableau<TypeCadre, 12>& portails)
{
    return dessin::ZoneTwips(planche, portails(5).X2, portails(7).Y2, portails(10).X1, portails(2).Y1);
}

} // namespace theme
