#include "drawing/Emplacements.h"

#include "drawing/PagePourcent.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace dessin
{

namespace
{

// Appelle `f` sur chaque boîte de la feuille courante qui touche la zone, dans l'ordre de la
// feuille. Une feuille de thème a des centaines de boîtes et chaque texte posé les parcourt :
// celles d'autres lignes sont écartées sur leur seule hauteur avant le test complet.
template <class Fonction> void PourChaqueBoite(const ControlePage& planche, const QRectF& zone, Fonction&& f)
{
    const auto [haut, bas] = page::HautEtBas(zone);
    for (const page::BoiteFeuille& b : planche.boitesFeuilleCourante())
        if (b.haut < bas && haut < b.bas && b.boite.intersects(zone))
            f(b.boite);
}

} // namespace

std::vector<QRectF> BoitesOccupees(const ControlePage& planche, const QRectF& zone)
{
    std::vector<QRectF> boites;
    PourChaqueBoite(planche, zone, [&boites](const QRectF& boite) { boites.push_back(boite); });
    return boites;
}

namespace
{

// Deux lignes peuvent se frôler d'un dixième de la hauteur de la plus basse.
double Frolement(const QRectF& b, const QRectF& bloc)
{
    return 0.1 * std::min(b.height(), bloc.height());
}

bool MordEnLargeur(const QRectF& b, const QRectF& bloc)
{
    return std::min(b.right(), bloc.right()) - std::max(b.left(), bloc.left()) > Frolement(b, bloc);
}

bool MordEnHauteur(const QRectF& b, const QRectF& bloc)
{
    return std::min(b.bottom(), bloc.bottom()) - std::max(b.top(), bloc.top()) > Frolement(b, bloc);
}

} // namespace

bool EstLibre(const std::vector<QRectF>& occupees, const QRectF& bloc)
{
    return std::none_of(occupees.begin(), occupees.end(),
                        [&bloc](const QRectF& b)
                        { return MordEnLargeur(b, bloc) && MordEnHauteur(b, bloc); });
}

namespace
{

// Les positions d'une grille prises de `pas` en `pas` depuis `debut` tant qu'un bloc de la
// taille donnée tient avant `fin` (au twip près), rangées de la plus proche à la plus lointaine
// du `centre` (écart pondéré), dans l'ordre de la grille à écart égal.
struct Rang
{
    double ecart;
    int index;
    bool operator<(const Rang& r) const { return ecart < r.ecart || (ecart == r.ecart && index < r.index); }
};

std::vector<double> Positions(double debut, double fin, double taille, double pas)
{
    std::vector<double> positions;
    for (double v = debut; v + taille <= fin + 1; v += pas)
        positions.push_back(v);
    return positions;
}

std::vector<Rang> ParEcart(const std::vector<double>& positions, double centre, double poids)
{
    std::vector<Rang> rangs;
    rangs.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        rangs.push_back({std::abs(poids * (positions[i] - centre)), static_cast<int>(i)});
    std::sort(rangs.begin(), rangs.end());
    return rangs;
}

} // namespace

std::optional<QPointF> PositionLibre(const std::vector<QRectF>& occupees, const QRectF& zone,
                                     const QSizeF& taille, const QPointF& voulue, const QSizeF& pas,
                                     double poidsVertical)
{
    if (zone.adjusted(-1, -1, 1, 1).contains(QRectF(voulue, taille)) &&
        EstLibre(occupees, QRectF(voulue, taille)))
        return voulue;
    // La plus proche des positions libres ; à distance égale, la première de la grille lue ligne
    // à ligne. Les rangées et les colonnes sont parcourues des plus proches aux plus lointaines :
    // l'hypoténuse n'étant jamais plus courte que le plus grand côté, une rangée ou une colonne
    // plus éloignée que la meilleure distance arrête la recherche (la marge couvre l'arrondi de
    // std::hypot).
    const std::vector<double> xs = Positions(zone.left(), zone.right(), taille.width(), pas.width());
    const std::vector<double> ys = Positions(zone.top(), zone.bottom(), taille.height(), pas.height());
    const std::vector<Rang> colonnes = ParEcart(xs, voulue.x(), 1);
    std::optional<QPointF> meilleure;
    double distance = 0;
    int indexMeilleure = 0;
    const auto horsDePortee = [&](double ecart) { return meilleure && ecart > distance * (1 + 1e-12); };
    for (const Rang& rangee : ParEcart(ys, voulue.y(), poidsVertical))
    {
        if (horsDePortee(rangee.ecart))
            break;
        const double y = ys[rangee.index];
        const double dy = poidsVertical * (y - voulue.y());
        // Une position de la rangée n'a à craindre que les boîtes qui mordent sur sa hauteur.
        const QRectF bande(QPointF(zone.left(), y), taille);
        std::vector<QRectF> genantes;
        std::copy_if(occupees.begin(), occupees.end(), std::back_inserter(genantes),
                     [&bande](const QRectF& b) { return MordEnHauteur(b, bande); });
        const auto place = [&](const QPointF& p)
        {
            const QRectF bloc(p, taille);
            return std::none_of(genantes.begin(), genantes.end(),
                                [&bloc](const QRectF& b) { return MordEnLargeur(b, bloc); });
        };
        for (const Rang& colonne : colonnes)
        {
            if (horsDePortee(colonne.ecart))
                break;
            const double dx = xs[colonne.index] - voulue.x();
            const int index = rangee.index * static_cast<int>(xs.size()) + colonne.index;
            // Tant que rien n'est libre, la distance ne départage rien : elle n'est calculée que
            // pour une place libre ou pour se comparer à la meilleure.
            double d = 0;
            if (meilleure)
            {
                d = std::hypot(dx, dy);
                if (!(d < distance || (d == distance && index < indexMeilleure)))
                    continue;
            }
            const QPointF p(xs[colonne.index], y);
            if (!place(p))
                continue;
            distance = meilleure ? d : std::hypot(dx, dy);
            meilleure = p;
            indexMeilleure = index;
        }
    }
    return meilleure;
}

double FinLibre(const ControlePage& planche, double x, double y, double limite, double hauteurLigne)
{
    // Un blanc d'un point entre les deux.
    constexpr double kBlanc = 20;
    double fin = limite;
    PourChaqueBoite(planche, QRectF(x, y, limite - x, hauteurLigne),
                    [&](const QRectF& b)
                    {
                        // Une ligne voisine un peu serrée ne compte pas : il faut mordre du tiers
                        // de la ligne.
                        if (b.right() > x && std::min(b.bottom(), y + hauteurLigne) - std::max(b.top(), y) >
                                                 std::min(b.height(), hauteurLigne) / 3)
                            fin = std::min(fin, b.left() - kBlanc);
                    });
    return fin;
}

std::vector<std::pair<QPointF, QPointF>>
TronconsLibres(const std::vector<QRectF>& occupees, const QPointF& debut, const QPointF& fin, double marge)
{
    // Les portions du segment (paramètre t de 0 à 1) dans chaque boîte, par la méthode de
    // Liang et Barsky, puis ce qui reste entre elles.
    const QPointF d = fin - debut;
    std::vector<std::pair<double, double>> cachees;
    for (const QRectF& boite : occupees)
    {
        const QRectF b = boite.adjusted(-marge, -marge, marge, marge);
        double entree = 0;
        double sortie = 1;
        const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
        const double q[4] = {debut.x() - b.left(), b.right() - debut.x(), debut.y() - b.top(),
                             b.bottom() - debut.y()};
        bool dehors = false;
        for (int k = 0; k < 4 && !dehors; ++k)
        {
            if (p[k] == 0)
                dehors = q[k] < 0;
            else if (p[k] < 0)
                entree = std::max(entree, q[k] / p[k]);
            else
                sortie = std::min(sortie, q[k] / p[k]);
        }
        if (!dehors && entree < sortie)
            cachees.emplace_back(entree, sortie);
    }
    std::sort(cachees.begin(), cachees.end());
    const double longueur = std::hypot(d.x(), d.y());
    std::vector<std::pair<QPointF, QPointF>> troncons;
    double t = 0;
    auto garde = [&](double jusqua)
    {
        if ((jusqua - t) * longueur > marge)
            troncons.emplace_back(debut + t * d, debut + jusqua * d);
    };
    for (const auto& [entree, sortie] : cachees)
    {
        if (entree > t)
            garde(entree);
        t = std::max(t, sortie);
    }
    if (t < 1)
        garde(1);
    return troncons;
}

QRectF ZoneTwips(const ControlePage& planche, double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(PositionX(planche, x1), PositionY(planche, y1)),
                  QPointF(PositionX(planche, x2), PositionY(planche, y2)));
}

double PourcentLargeur(const ControlePage& planche, double twips)
{
    return 100.0 * twips / LargeurImprimable(planche);
}

double PourcentHauteur(const ControlePage& planche, double twips)
{
    return 100.0 * twips / HauteurImprimable(planche);
}

void EcritLignes(ControlePage& planche, const QPointF& coin, const QStringList& lignes, double hauteurLigne)
{
    for (qsizetype i = 0; i < lignes.size(); ++i)
    {
        planche.MarginLeft = coin.x();
        planche.CurrentX = coin.x();
        planche.CurrentY = coin.y() + i * hauteurLigne;
        planche.Text(lignes[i]);
    }
    RemetMargeGauche(planche);
}

double HauteurLigne(ControlePage& planche)
{
    // La page ne donne que les largeurs : un texte d'essai donne la hauteur de la ligne.
    page::Metriques metriques;
    page::Police police;
    police.nom = planche.FontName;
    police.taille = planche.FontSize;
    police.gras = planche.FontBold;
    police.italique = planche.FontItalic;
    return metriques.interligne(police);
}

QString ElideTexte(ControlePage& planche, const QString& texte, double largeur)
{
    if (planche.TextWidth(texte) <= largeur)
        return texte;
    const QString points = QStringLiteral("…");
    QString court = texte;
    while (!court.isEmpty() && planche.TextWidth(court + points) > largeur)
        court.chop(1);
    return court.trimmed() + points;
}

QString AjusteTexte(ControlePage& planche, const QString& texte, double largeur)
{
    double mesure = planche.TextWidth(texte);
    while (planche.FontSize > kCorpsMinimal && mesure > largeur)
    {
        planche.FontSize = std::max(kCorpsMinimal, planche.FontSize - 0.5);
        mesure = planche.TextWidth(texte);
    }
    return mesure <= largeur ? texte : ElideTexte(planche, texte, largeur);
}

} // namespace dessin
