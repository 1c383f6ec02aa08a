#include "chart/Hexagramme.h"

#include "chart/Maisons.h"
#include "chart/ZonesTheme.h"
#include "drawing/Emplacements.h"
#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/TablesNoms.h"
#include "shared/Texte.h"

#include <algorithm>
#include <cstdlib>

namespace theme
{

QString CleTrigramme(int palais, bool sens)
{
    const bool palaisDeTerre = palais == 2 || palais == 5 || palais == 8 || palais == 11;
    return QLatin1Char('T') + QString::number(palais) +
           (!sens && palaisDeTerre ? QStringLiteral("2") : QString());
}

namespace
{

// Le sens coupé en deux lignes au blanc le plus proche de son milieu ; entier sans blanc.
QStringList CoupeEnDeux(const QString& texte)
{
    const int milieu = static_cast<int>(texte.size() / 2);
    int coupe = -1;
    for (int i = 0; i < texte.size(); ++i)
        if (texte.at(i) == QLatin1Char(' ') && (coupe < 0 || std::abs(i - milieu) < std::abs(coupe - milieu)))
            coupe = i;
    if (coupe < 0)
        return {texte};
    return {texte.left(coupe), texte.mid(coupe + 1)};
}

} // namespace

int NumeroHexagramme(const TablesNoms& noms, int palaisHaut, int palaisBas, bool sens)
{
    const int haut = CalculeTrigramme(palaisHaut, sens);
    const int bas = CalculeTrigramme(palaisBas, sens);
    // Un palais hors de 1 à 12 n'a pas de trigramme : pas d'hexagramme non plus.
    return haut > 0 && bas > 0 ? noms.TableHexagrammes[bas - 1][haut - 1] : 0;
}

int DessineHexagramme(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones,
                      plateforme::Recordset& HEXAGRAMMES, double x, double y, int palaisHaut, int palaisBas,
                      bool sens, double echelle, const QRectF& cadre, bool sensSurDeuxLignes)
{
    const double E = echelle;
    const int hexagramme = NumeroHexagramme(ctx.noms, palaisHaut, palaisBas, sens);
    const QString sensCourt = HEXAGRAMMES.FindFirst(QStringLiteral("num"), hexagramme)
                                  ? texte::NettoieTexte(HEXAGRAMMES[QStringLiteral("comment")])
                                  : QString();
    const QString numero = QStringLiteral("N° : ") + QString::number(hexagramme);

    planche.FontSize = std::max(dessin::kCorpsMinimal, 5 * E);
    planche.FontBold = false;
    planche.FontItalic = false;
    const double ligne = dessin::HauteurLigne(planche);
    const QRectF zone = cadre.isEmpty() ? QRectF()
                                        : dessin::ZoneTwips(planche, cadre.left(), cadre.top(), cadre.right(),
                                                            cadre.bottom());
    // Les légendes gardent un blanc de deux points (40 twips) avec les textes de la case, le
    // titre du palais surtout : collées à lui, elles se liraient avec lui comme un seul mot.
    std::vector<QRectF> occupees =
        zone.isEmpty() ? std::vector<QRectF>() : dessin::BoitesOccupees(planche, zone);
    for (QRectF& boite : occupees)
        boite.adjust(-40, 0, 40, 0);

    // L'hexagramme entier, légendes à gauche des trigrammes, à sa place voulue (twips) ; dans une
    // case, il prend la place libre la plus proche, ses légendes écourtées tant qu'il n'en trouve pas.
    const double droiteLegendes = dessin::PositionX(planche, x - 2.7 * E);
    const double hautLegendes = dessin::PositionY(planche, y + 0.05);
    const QRectF trigrammes(
        QPointF(dessin::PositionX(planche, x - 0.5 * E) - 340 * E, dessin::PositionY(planche, y + 0.5 * E)),
        QPointF(dessin::PositionX(planche, x - 0.5 * E), dessin::PositionY(planche, y + 1.9 * E) + 160 * E));
    // Les lignes des légendes : le sens (sur deux lignes s'il le faut et que l'appelant le permet),
    // puis le numéro.
    QStringList legendes{sensCourt, numero};
    QPointF decalage;
    // Coupé en deux, le sens peut prendre les trois quarts de la case avant de s'écourter.
    const double ampleur = sensSurDeuxLignes ? 1.5 : 1;
    for (double part : {0.5, 0.35, 0.25, 0.15, 0.1})
    {
        if (!zone.isEmpty())
        {
            const double permise = zone.width() * part * ampleur;
            legendes = sensSurDeuxLignes && planche.TextWidth(sensCourt) > permise ? CoupeEnDeux(sensCourt)
                                                                                   : QStringList{sensCourt};
            legendes << numero;
            for (QString& l : legendes)
                l = dessin::ElideTexte(planche, l, permise);
        }
        double largeur = 0;
        for (const QString& l : legendes)
            largeur = std::max(largeur, planche.TextWidth(l));
        const QRectF bloc = QRectF(droiteLegendes - largeur, hautLegendes, largeur,
                                   static_cast<double>(legendes.size()) * ligne)
                                .united(trigrammes);
        if (zone.isEmpty())
            break;
        if (const auto libre = dessin::PositionLibre(occupees, zone, bloc.size(), bloc.topLeft(),
                                                     QSizeF(zone.width() / 40, ligne / 4)))
        {
            decalage = *libre - bloc.topLeft();
            break;
        }
    }
    const double dx = dessin::PourcentLargeur(planche, decalage.x());
    const double dy = dessin::PourcentHauteur(planche, decalage.y());

    const ReleveBoites releve(planche);
    dessin::PlaceTrigramme(planche, E, x + dx - 0.5 * E, y + dy + 0.5 * E,
                           dessin::ChargeImage(CleTrigramme(palaisHaut, sens)));
    dessin::PlaceTrigramme(planche, E, x + dx - 0.5 * E, y + dy + 1.9 * E,
                           dessin::ChargeImage(CleTrigramme(palaisBas, sens)));
    for (int i = 0; i < legendes.size(); ++i)
        dessin::InscritTexteDroite(planche, x + dx - 2.7 * E,
                                   y + dy + 0.05 + i * dessin::PourcentHauteur(planche, ligne),
                                   legendes.at(i));
    // Les trigrammes et leurs légendes ; l'appelant lui donne son rôle.
    NoteZone(zones, planche, SorteZone::Hexagramme, hexagramme, palaisHaut, releve.boite());
    planche.FontSize = 8;
    return hexagramme;
}

} // namespace theme
