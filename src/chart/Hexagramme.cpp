#include "chart/Hexagramme.h"

#include "chart/Maisons.h"
#include "chart/ZonesTheme.h"
#include "drawing/Emplacements.h"
#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Texte.h"

#include <algorithm>

namespace theme
{

QString CleTrigramme(int palais, bool sens)
{
    const bool palaisDeTerre = palais == 2 || palais == 5 || palais == 8 || palais == 11;
    return QLatin1Char('T') + QString::number(palais) +
           (!sens && palaisDeTerre ? QStringLiteral("2") : QString());
}

int DessineHexagramme(page::ControlePage& planche, const Contexte& ctx, ZonesDessinees& zones,
                      plateforme::Recordset& HEXAGRAMMES, double x, double y, int palaisHaut, int palaisBas,
                      bool sens, const QRectF& cadre)
{
    const double E = ctx.EchelleSymboles;
    const int haut = CalculeTrigramme(palaisHaut, sens);
    const int bas = CalculeTrigramme(palaisBas, sens);

    // Un palais hors de 1 à 12 n'a pas de trigramme : pas d'hexagramme non plus.
    const int hexagramme = haut > 0 && bas > 0 ? ctx.noms.TableHexagrammes[bas - 1][haut - 1] : 0;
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
    QString legende = sensCourt;
    QString legendeNumero = numero;
    QPointF decalage;
    for (double part : {0.5, 0.35, 0.25, 0.15, 0.1})
    {
        if (!zone.isEmpty())
        {
            legende = dessin::ElideTexte(planche, sensCourt, zone.width() * part);
            legendeNumero = dessin::ElideTexte(planche, numero, zone.width() * part);
        }
        const double largeur = std::max(planche.TextWidth(legende), planche.TextWidth(legendeNumero));
        const QRectF bloc =
            QRectF(droiteLegendes - largeur, hautLegendes, largeur, 2 * ligne).united(trigrammes);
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
    dessin::PlaceTrigramme(planche, ctx, x + dx - 0.5 * E, y + dy + 0.5 * E,
                           dessin::ChargeImage(CleTrigramme(palaisHaut, sens)));
    dessin::PlaceTrigramme(planche, ctx, x + dx - 0.5 * E, y + dy + 1.9 * E,
                           dessin::ChargeImage(CleTrigramme(palaisBas, sens)));
    dessin::InscritTexteDroite(planche, x + dx - 2.7 * E, y + dy + 0.05, legende);
    dessin::InscritTexteDroite(planche, x + dx - 2.7 * E,
                               y + dy + 0.05 + dessin::PourcentHauteur(planche, ligne), legendeNumero);
    // Les trigrammes et leurs légendes ; l'appelant lui donne son rôle.
    NoteZone(zones, planche, SorteZone::Hexagramme, hexagramme, palaisHaut, releve.boite());
    planche.FontSize = 8;
    return hexagramme;
}

} // namespace theme
