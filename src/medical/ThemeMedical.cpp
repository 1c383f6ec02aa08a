#include "medical/ThemeMedical.h"

#include "drawing/AidesTexte.h"
#include "drawing/Textes.h"
#include "persons/Personne.h"
#include "platform/db/ControlesDonnees.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Texte.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace medical
{

namespace
{

// Angles depuis la verticale montante vers la droite, en radians (45°, 50° et 40°).
constexpr double kAngleC = 0.785398;
// Écart entre une marque d'énergie et le centre de sa lettre, en twips.
constexpr double kEcartEtiquette = 200;
// Place laissée au-dessus du cercle des énergies pour « CHAO YIN », en twips.
constexpr double kPlaceHautCercle = 600;
constexpr double kAngleA = 0.87266;
constexpr double kAngleB = 0.69813;

QString Texte(const plateforme::Recordset& r, const char* champ)
{
    const QVariant v = r.Fields(QString::fromLatin1(champ));
    return v.isNull() ? QString() : v.toString();
}

int Entier(const plateforme::Recordset& r, const char* champ)
{
    return personnes::EntierChamp(r.Fields(QString::fromLatin1(champ))).value_or(0);
}

// Les six pôles, chacun une place du cercle.
constexpr std::array<std::pair<int, int>, 6> kPoles = {{{1, 12}, {2, 11}, {7, 10}, {3, 6}, {4, 5}, {8, 9}}};

// Place (X, Y) d'une énergie autour du centre (Xc, Yc) d'un cercle de rayon R.
QPointF PlaceEnergie(int energie, double Xc, double Yc, double R)
{
    const double c = std::cos(kAngleC);
    const double s = std::sin(kAngleC);
    switch (energie)
    {
    case 1:
        return {Xc - R + 100, Yc + 50};
    case 2:
        return {Xc - R + 100, Yc - 50};
    case 3:
        return {Xc + c * (R + 50), Yc - s * (R + 50)};
    case 4:
        return {Xc + R + 100, Yc};
    case 5:
        return {Xc + R - 100, Yc};
    case 6:
        return {Xc + c * (R - 50), Yc - s * (R - 50)};
    case 7:
        return {Xc, Yc - R + 100};
    case 8:
        return {Xc, Yc + R + 100};
    case 9:
        return {Xc, Yc + R - 100};
    case 10:
        return {Xc, Yc - R - 100};
    case 11:
        return {Xc - R - 100, Yc - 50};
    case 12:
        return {Xc - R - 100, Yc + 50};
    default:
        return {Xc, Yc};
    }
}

QString Point(double x, double y)
{
    return QString::number(x, 'f', 2) + QLatin1Char(' ') + QString::number(y, 'f', 2);
}

// La marque blanche du tronc de l'année, à cheval sur le bord du cercle.
void DessineMarqueTronc(page::ControlePage& planche, int energieTronc, double Xc, double Yc, double R)
{
    switch (energieTronc)
    {
    case 1:
        planche.DrawRectangle(Xc - R, Yc - 100, Xc - R + 100, Yc + 100);
        break;
    case 2:
        planche.DrawRectangle(Xc - R - 100, Yc - 100, Xc - R, Yc + 100);
        break;
    case 3:
        planche.DrawRectangle(Xc - 100, Yc - R - 100, Xc + 100, Yc - R);
        break;
    case 4:
        planche.DrawRectangle(Xc - 100, Yc - R, Xc + 100, Yc - R + 100);
        break;
    case 5:
    case 6:
    {
        const double r2 = energieTronc == 5 ? R - 100 : R + 100;
        const auto sur = [&](double angle, double rayon)
        { return Point(Xc + std::sin(angle) * rayon, Yc - std::cos(angle) * rayon); };
        planche.Polygon(sur(kAngleA, R) + QLatin1Char(',') + sur(kAngleB, R) + QLatin1Char(',') +
                        sur(kAngleB, r2) + QLatin1Char(',') + sur(kAngleA, r2));
        break;
    }
    case 7:
        planche.DrawRectangle(Xc + R - 100, Yc - 100, Xc + R, Yc + 100);
        break;
    case 8:
        planche.DrawRectangle(Xc + R, Yc - 100, Xc + R + 100, Yc + 100);
        break;
    case 9:
        planche.DrawRectangle(Xc - 100, Yc + R - 100, Xc + 100, Yc + R);
        break;
    case 10:
        planche.DrawRectangle(Xc - 100, Yc + R, Xc + 100, Yc + R + 100);
        break;
    default:
        break;
    }
}

bool EstUnDesSix(const EnergiesMedicales& e, int i)
{
    return i == e.EnergieAnnee || i == e.EnergieMois || i == e.EnergieHeure || i == e.CarenceAnnee ||
           i == e.CarenceMois || i == e.CarenceHeure;
}

// Les textes de référence entrent dans le texte riche tels qu'ils sont rangés ; une ligne
// absente donne un nom vide plutôt qu'un rapport interrompu.
QString Champ(const LigneEnergie* ligne, QString LigneEnergie::*champ)
{
    return ligne ? ligne->*champ : QString();
}

QString Nettoye(const LigneEnergie* ligne, QString LigneEnergie::*champ)
{
    return texte::NettoieTexte(Champ(ligne, champ));
}

} // namespace

const LigneEnergie* TableEnergies::parEnergie(int NumEnergie) const
{
    for (const LigneEnergie& l : energies)
        if (l.NumEnergie == NumEnergie)
            return &l;
    return nullptr;
}

const LigneEnergie* TableEnergies::parCarence(int NumCarence) const
{
    for (const LigneEnergie& l : energies)
        if (l.NumCarence == NumCarence)
            return &l;
    return nullptr;
}

const LigneEnergie* TableEnergies::parTronc(const QString& Carence) const
{
    for (const LigneEnergie& l : troncs)
        if (l.Carence == Carence)
            return &l;
    return nullptr;
}

TableEnergies LitTableEnergies(const Contexte& ctx, plateforme::Recordset& ELEMENTS)
{
    // Les textes de la base passent par la résolution de leurs marques (genre du natif, astres).
    const auto resolu = [&ctx](QString t) { return dessin::MarqueNomsAstresRtf(ctx, t); };
    TableEnergies table;
    if (!ELEMENTS.estOuvert() || ELEMENTS.RecordCount() == 0)
    {
        qCWarning(journal::medical, "Thème médical : table ELEMENTS absente ou vide");
        return table;
    }
    const bool surUneLigne = !ELEMENTS.estBOF() && !ELEMENTS.estEOF();
    const qint64 signet = surUneLigne ? ELEMENTS.Bookmark() : 0;
    for (ELEMENTS.MoveFirst(); !ELEMENTS.estEOF(); ELEMENTS.MoveNext())
    {
        const int sorte = Entier(ELEMENTS, "TypeEnergie");
        if (sorte != 2 && sorte != 3)
            continue;
        LigneEnergie l{Entier(ELEMENTS, "NumEnergie"),
                       Entier(ELEMENTS, "NumCarence"),
                       Texte(ELEMENTS, "Carence"),
                       Texte(ELEMENTS, "Element"),
                       resolu(Texte(ELEMENTS, "Description")),
                       resolu(Texte(ELEMENTS, "DescriptionCarence"))};
        (sorte == 2 ? table.energies : table.troncs).push_back(std::move(l));
    }
    if (surUneLigne)
        ELEMENTS.allerAuSignet(signet);
    return table;
}

bool FormentPole(int a, int b)
{
    for (const auto& [p, q] : kPoles)
        if ((a == p && b == q) || (a == q && b == p))
            return true;
    return false;
}

bool DuCoteDeLElement(int EnergieElementAnnee, int i)
{
    switch ((EnergieElementAnnee + 1) / 2)
    {
    case 1:
        return i == 1 || i == 2 || i == 11 || i == 12; // Bois, à l'ouest
    case 2:
        return i == 7 || i == 10; // Feu, au nord
    case 3:
        return i == 3 || i == 6; // Terre, au nord-est
    case 4:
        return i == 4 || i == 5; // Métal, à l'est
    case 5:
        return i == 8 || i == 9; // Eau, au sud
    default:
        return false;
    }
}

EnergiesMedicales CalculeEnergies(const TableEnergies& table, int SECTEURPERSO, int NumSigneMois,
                                  int HeureChinNaissance, const QString& TroncAnneeNatale)
{
    EnergiesMedicales e;
    const auto lit = [&](int numero, int& energie, int& carence)
    {
        if (const LigneEnergie* l = table.parEnergie(numero))
        {
            energie = l->NumEnergie;
            carence = l->NumCarence;
        }
        else
            qCWarning(journal::medical, "Thème médical : aucune énergie %d dans ELEMENTS", numero);
    };
    lit(SECTEURPERSO, e.EnergieAnnee, e.CarenceAnnee);
    lit(NumSigneMois, e.EnergieMois, e.CarenceMois);
    lit(HeureChinNaissance, e.EnergieHeure, e.CarenceHeure);
    if (const LigneEnergie* l = table.parTronc(TroncAnneeNatale))
        e.EnergieElementAnnee = l->NumEnergie;
    else
        qCWarning(journal::medical, "Thème médical : aucun tronc « %s » dans ELEMENTS",
                  qUtf8Printable(TroncAnneeNatale));
    return e;
}

int NumAspectQualite(bool Homme, const QString& qualitecosm)
{
    const bool coherente = qualitecosm == QLatin1String("C");
    if (Homme)
        return coherente ? 3 : 4;
    return coherente ? 1 : 2;
}

EntreesThemeMedical LitEntreesThemeMedical(const Contexte& ctx, plateforme::ControlesDonnees& donnees)
{
    EntreesThemeMedical entrees;
    entrees.SECTEURPERSO = Entier(donnees.PERSONNE, "SECTEURPERSO");
    entrees.qualitecosm = Texte(donnees.PERSONNE, "qualitecosm");
    entrees.NumSigneMois = ctx.calendrier.NumSigneMois;
    entrees.HeureChinNaissance = ctx.theme.HeureChinNaissance;
    entrees.TroncAnneeNatale = ctx.calendrier.TroncAnneeNatale;
    entrees.TexteQualiteCosmique = ctx.calendrier.TexteQualiteCosmique;
    entrees.Homme = ctx.panneauNaissance.Homme;

    plateforme::Recordset& aspects = donnees.ASPECTS;
    if (!aspects.estOuvert() || !aspects.aChamp(QStringLiteral("TypeAspect")))
        return entrees;
    const bool surUneLigne = !aspects.estBOF() && !aspects.estEOF();
    const qint64 signet = surUneLigne ? aspects.Bookmark() : 0;
    const auto lit = [&](int numero) -> QString
    {
        const auto critere = [numero](const plateforme::Recordset& r)
        {
            return personnes::EntierChamp(r.Fields(QStringLiteral("TypeAspect"))) == -1 &&
                   personnes::EntierChamp(r.Fields(QStringLiteral("NumAspect"))) == numero;
        };
        if (aspects.FindFirst(critere))
        {
            QString texte = texte::NettoieTexte(Texte(aspects, "Description"));
            return dessin::MarqueNomsAstresRtf(ctx, texte);
        }
        qCWarning(journal::medical, "Thème médical : aucun texte de qualité cosmique %d (ASPECTS)", numero);
        return {};
    };
    entrees.introductionQualite = lit(0);
    for (int k = 1; k <= 4; ++k)
        entrees.textesQualite[k - 1] = lit(k);
    if (surUneLigne)
        aspects.allerAuSignet(signet);
    return entrees;
}

namespace
{

// La lettre d'une énergie se met à côté de sa marque, jamais dessous : à la première des huit
// places autour d'elle qui ne touche ni un texte déjà écrit ni une autre place du cercle, en
// partant du côté opposé à la place la plus proche (celle qui lui est accolée).
void EcritLettreEnergie(page::ControlePage& planche, const QString& etiquette, QPointF marque, double Xc,
                        double Yc, double R)
{
    planche.TextBox(etiquette, 0, 0, 2000, 0, true, true);
    const double hauteur = planche.TextHei();
    const double largeur = planche.TextWidth(QStringLiteral("M"));
    std::vector<QPointF> places;
    QPointF voisine = marque + QPointF(0, 1);
    double plusProche = std::numeric_limits<double>::max();
    for (int autre = 1; autre <= 12; ++autre)
    {
        const QPointF q = PlaceEnergie(autre, Xc, Yc, R);
        const double d = std::hypot(q.x() - marque.x(), q.y() - marque.y());
        if (d < 1)
            continue;
        places.push_back(q);
        if (d < plusProche)
        {
            plusProche = d;
            voisine = q;
        }
    }
    const double depart = std::atan2(marque.y() - voisine.y(), marque.x() - voisine.x());
    // Chaque place candidate, notée : 2 libre de tout, 1 hors des textes seulement, 0 sinon.
    QPointF choisi;
    int meilleure = -1;
    for (int k = 0; k < 8 && meilleure < 2; ++k)
    {
        const double angle = depart + (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * std::numbers::pi / 4;
        const QPointF centre = marque + QPointF(std::cos(angle), std::sin(angle)) * kEcartEtiquette;
        const QRectF boite(centre.x() - largeur / 2, centre.y() - hauteur / 2, largeur, hauteur);
        const bool horsTextes =
            std::none_of(planche.boitesFeuilleCourante().begin(), planche.boitesFeuilleCourante().end(),
                         [&boite](const page::BoiteFeuille& b) { return b.boite.intersects(boite); });
        const bool horsPlaces =
            std::none_of(places.begin(), places.end(),
                         [&boite](QPointF q) { return boite.adjusted(-50, -50, 50, 50).contains(q); });
        const int note = horsTextes ? (horsPlaces ? 2 : 1) : 0;
        if (note > meilleure)
        {
            meilleure = note;
            choisi = centre;
        }
    }
    const double courantY = planche.CurrentY;
    dessin::EcritRtfCentre(planche, choisi.x(), choisi.y() - hauteur / 2, etiquette);
    planche.CurrentY = courantY;
}

} // namespace

void DessineEnergie(page::ControlePage& planche, int energie, const QString& etiquette, int forme, double Xc,
                    double D, double R)
{
    planche.BrushColor = 0;
    const QPointF p = PlaceEnergie(energie, Xc, planche.CurrentY + D, R);
    const double X = p.x();
    const double Y = p.y();
    if (!etiquette.isEmpty())
        EcritLettreEnergie(planche, etiquette, p, Xc, planche.CurrentY + D, R);
    switch (forme)
    {
    case 1:
        planche.DrawCircle(X, Y, 50);
        break;
    case 2:
        planche.Polygon(Point(X - 30, Y + 30) + QLatin1Char(',') + Point(X + 30, Y + 30) + QLatin1Char(',') +
                        Point(X + 30, Y - 30) + QLatin1Char(',') + Point(X - 30, Y - 30));
        break;
    case 3:
        planche.Polygon(Point(X - 30, Y - 30) + QLatin1Char(',') + Point(X + 30, Y - 30) + QLatin1Char(',') +
                        Point(X, Y + 30));
        break;
    default:
        break;
    }
}

void DessineEnergies(page::ControlePage& planche, int Rayon, const EnergiesMedicales& e)
{
    planche.BrushColor = 0xFFFFFF;
    const int styloAvant = planche.PenStyle;
    planche.PenStyle = 0;
    planche.PenColor = 0;

    const double W = planche.PageWidth() - planche.MarginLeft - planche.MarginRight;
    const double H = planche.PageHeight() - planche.MarginTop - planche.MarginBottom;
    const double Xc = planche.MarginLeft + 50 * W / 100;
    const double R = Rayon * H / 100;
    // « CHAO YIN » s'écrit au-dessus du cercle : le centre descend d'autant sous la ligne courante.
    const double D = (Rayon + 1) * H / 100 + kPlaceHautCercle;

    if (planche.CurrentY + 2.5 * D > planche.PageHeight() - planche.MarginBottom)
        planche.NewPage();
    const double Yc = planche.CurrentY + D;

    planche.DrawCircle(Xc, Yc, R);
    DessineMarqueTronc(planche, e.EnergieElementAnnee, Xc, Yc, R);

    // Les noms des méridiens d'abord : les lettres des énergies se placent ensuite hors d'eux.
    const double c = std::cos(kAngleC);
    const double s = std::sin(kAngleC);
    dessin::EcritRtfGauche(planche, Xc + c * (R + 200), Yc - s * (R + 200), QStringLiteral("TAE YIN"));
    dessin::EcritRtfGauche(planche, Xc + R + 200, Yc - 50, QStringLiteral("YANG MING"));
    dessin::EcritRtfCentre(planche, Xc, Yc - R - 400, QStringLiteral("CHAO YIN"));
    dessin::EcritRtfCentre(planche, Xc, Yc + R + 200, QStringLiteral("TAE YANG"));
    dessin::EcritRtfDroite(planche, Xc - R - 300, Yc - 100, QStringLiteral("TSUE YIN"));
    dessin::EcritRtfDroite(planche, Xc - R - 300, Yc + 100, QStringLiteral("CHAO YANG"));

    DessineEnergie(planche, e.EnergieAnnee, QStringLiteral("A"), 1, Xc, D, R);
    DessineEnergie(planche, e.EnergieMois, QStringLiteral("M"), 1, Xc, D, R);
    DessineEnergie(planche, e.EnergieHeure, QStringLiteral("H"), 1, Xc, D, R);
    if (e.CarenceAnnee != e.EnergieMois && e.CarenceAnnee != e.EnergieHeure)
        DessineEnergie(planche, e.CarenceAnnee, {}, 2, Xc, D, R);
    if (e.CarenceMois != e.EnergieAnnee && e.CarenceMois != e.EnergieHeure)
        DessineEnergie(planche, e.CarenceMois, {}, 2, Xc, D, R);
    if (e.CarenceHeure != e.EnergieMois && e.CarenceHeure != e.EnergieAnnee)
        DessineEnergie(planche, e.CarenceHeure, {}, 2, Xc, D, R);
    for (int i = 1; i <= 12; ++i)
        if (!EstUnDesSix(e, i))
            DessineEnergie(planche, i, {}, 3, Xc, D, R);

    planche.BrushColor = 0xFFFFFF;
    planche.PenStyle = styloAvant;
    planche.CurrentY += 2.5 * D;
}

void AfficheTexteEncadre(page::ControlePage& planche, double Largeur, double Hauteur, const QString& TexteRtf)
{
    // Le bord et la couleur du stylo restent ainsi pour la suite du thème médical.
    planche.BorderStyle = 0;
    planche.PenColor = 0xE0E0E0;
    dessin::EcritTexteEncadre(planche, Largeur, Hauteur, TexteRtf);
}

QString TexteTitreThemeMedical()
{
    return QStringLiteral(
        "{\\par\\fs38\\qc{\\qc\\b Thème médical }\\par}\\par{\\fs34\\b\\ul Analyse du "
        "terrain énergétique}\\par"
        "\\par{\\fs20\\i Pour l'étude du terrain énergétique on distingue 3 influences énergétiques (Année, "
        "mois, heure) et une influence énergétique liée à l'élément de l'année.\\par L'influence de l'année "
        "définit le comportement envers les autres.\\par L'influence énergétique du mois caractérise le "
        "comportement dans un groupe.\\par Enfin, l'influence énergétique de l'heure caractérise le "
        "rapport à soi-même.\\par Sur le "
        "schéma, le carré noir marque une {\\b carence} et le triangle une {\\b tendance à la carence}, "
        "moins marquée.\\par Ce thème relève de l'énergétique traditionnelle chinoise : il signale des "
        "tendances du terrain à surveiller, non des maladies, et ne remplace pas l'avis d'un "
        "médecin.}\\par\\par\\par "
        "\\qc{\\qc\\fs32\\b Thème médical}\\par\\par ");
}

QString TexteQualiteCosmiqueEncadre(const EntreesThemeMedical& entrees)
{
    const int k = NumAspectQualite(entrees.Homme, entrees.qualitecosm);
    return QStringLiteral("{\\fs20\\ql{\\b\\ul ") + entrees.TexteQualiteCosmique +
           QStringLiteral("}\\par\\par\\fs20 {\\i ") + entrees.introductionQualite +
           QStringLiteral("}\\par ") + entrees.textesQualite[k - 1] + QStringLiteral("}\\par");
}

QString TexteEnergies(const TableEnergies& table, const EnergiesMedicales& e)
{
    const auto qualite = [](const LigneEnergie* l, const QString& titre, const QString& relation)
    {
        QString t = QStringLiteral("\\par\\par{\\fs28\\b{\\ul ") + titre + QStringLiteral("} : {\\b ") +
                    Champ(l, &LigneEnergie::Element) + QStringLiteral("}}\\par ");
        if (!relation.isEmpty())
            t += QStringLiteral("{\\fs24\\b\\i ") + relation + QStringLiteral("}\\par ");
        return t + QStringLiteral("{\\fs20 ") + Nettoye(l, &LigneEnergie::Description) +
               QStringLiteral("}\\par\\par ");
    };
    const auto carence = [](const LigneEnergie* l, const QString& titre)
    {
        return QStringLiteral("\\par{\\fs28\\b{\\ul ") + titre + QStringLiteral("} : {\\b ") +
               Champ(l, &LigneEnergie::Carence) + QStringLiteral("}}\\par{\\fs20 ") +
               Nettoye(l, &LigneEnergie::DescriptionCarence) + QStringLiteral("}\\par\\par ");
    };
    const LigneEnergie* annee = table.parEnergie(e.EnergieAnnee);
    const LigneEnergie* mois = table.parEnergie(e.EnergieMois);
    const LigneEnergie* heure = table.parEnergie(e.EnergieHeure);
    QString t;
    t += qualite(annee, QStringLiteral("Qualité de l'énergie de l'année de naissance"),
                 QStringLiteral("Relation avec les autres."));
    if (e.CarenceAnnee != e.EnergieMois && e.CarenceAnnee != e.EnergieHeure)
        t += carence(annee, QStringLiteral("Carence de l'année de naissance"));
    t += qualite(mois, QStringLiteral("Qualité de l'énergie du mois de naissance"),
                 QStringLiteral("Relation dans un groupe."));
    if (e.CarenceMois != e.EnergieAnnee && e.CarenceMois != e.EnergieHeure)
        t += carence(mois, QStringLiteral("Carence du mois de naissance"));
    t += qualite(heure, QStringLiteral("Qualité de l'énergie de l'heure de naissance"),
                 QStringLiteral("Relation à soi-même."));
    if (e.CarenceHeure != e.EnergieMois && e.CarenceHeure != e.EnergieAnnee)
        t += carence(heure, QStringLiteral("Carence de l'heure de naissance"));
    // Tronc de l'année : cherché par son numéro d'énergie parmi les troncs.
    const LigneEnergie* tronc = nullptr;
    for (const LigneEnergie& l : table.troncs)
        if (l.NumEnergie == e.EnergieElementAnnee)
        {
            tronc = &l;
            break;
        }
    t += qualite(tronc, QStringLiteral("Qualité de l'énergie de l'élément de l'année de naissance"), {});
    return t;
}

QString TexteFaiblesses(const TableEnergies& table, const EnergiesMedicales& e)
{
    QString t;
    for (int i = 1; i <= 12; ++i)
    {
        if (EstUnDesSix(e, i))
            continue;
        const LigneEnergie* l = table.parCarence(i);
        // Le titre reprend le mot du texte qu'il coiffe : une carence, ici seulement en tendance.
        t += QStringLiteral("\\par\\par{\\fs28\\b{\\ul Tendance à la carence} : {\\b ") +
             Champ(l, &LigneEnergie::Carence) + QStringLiteral("}}\\par");
        const auto compensation = [&](const QString& par) {
            t += QStringLiteral("{\\fs16\\b\\i Tendance compensée en partie par ") + par +
                 QStringLiteral("}\\par");
        };
        if (DuCoteDeLElement(e.EnergieElementAnnee, i))
            compensation(QStringLiteral("l'élément de l'année"));
        if (FormentPole(i, e.EnergieAnnee))
            compensation(QStringLiteral("l'énergie annuelle de l'autre pôle"));
        if (FormentPole(i, e.EnergieMois))
            compensation(QStringLiteral("l'énergie mensuelle de l'autre pôle"));
        if (FormentPole(i, e.EnergieHeure))
            compensation(QStringLiteral("l'énergie horaire de l'autre pôle"));
        t += QStringLiteral("{\\fs16 ") + Nettoye(l, &LigneEnergie::DescriptionCarence) +
             QStringLiteral("}\\par\\par ");
    }
    // Les énergies que ni l'année, ni le mois, ni l'heure ne portent sont toujours six au moins :
    // une phrase dit une fois ce qu'elles sont, pour qu'on n'y lise pas autant de maux.
    if (!t.isEmpty())
        t = QStringLiteral("\\par\\par{\\fs20\\i Les énergies qui suivent ne sont portées ni par l'année, ni "
                           "par le mois, ni par l'heure de naissance. Chacune n'est qu'une tendance à la "
                           "carence, d'autant plus légère qu'elle est compensée, qui indique où l'hygiène de "
                           "vie mérite une attention.}\\par") +
            t;
    return t;
}

EnergiesMedicales AffThemeMedical(page::ControlePage& planche, const EntreesThemeMedical& entrees,
                                  const TableEnergies& table, bool ModeThemeMedical)
{
    if (!ModeThemeMedical)
        planche.Action(page::ActionPage::NouvelleFeuille);
    const EnergiesMedicales e = CalculeEnergies(table, entrees.SECTEURPERSO, entrees.NumSigneMois,
                                                entrees.HeureChinNaissance, entrees.TroncAnneeNatale);
    planche.TextRTF(TexteTitreThemeMedical());
    DessineEnergies(planche, 8, e);
    AfficheTexteEncadre(planche, 100, 0, TexteQualiteCosmiqueEncadre(entrees));
    planche.TextRTF(TexteEnergies(table, e));
    const QString faiblesses = TexteFaiblesses(table, e);
    if (!faiblesses.isEmpty())
        planche.TextRTF(faiblesses);
    return e;
}

EnergiesMedicales AffThemeMedical(page::ControlePage& planche, const Contexte& ctx,
                                  plateforme::ControlesDonnees& donnees)
{
    return AffThemeMedical(planche, LitEntreesThemeMedical(ctx, donnees),
                           LitTableEnergies(ctx, donnees.ELEMENTS), ctx.modes.ModeThemeMedical);
}

} // namespace medical
