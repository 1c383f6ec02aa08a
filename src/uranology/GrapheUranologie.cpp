#include "drawing/Couleurs.h"
#include "drawing/Emplacements.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/ResultatsPeriodes.h"
#include "uranology/TextesUranologie.h"
#include "uranology/Uranologie.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <vector>

namespace uranologie
{

using dessin::DessineCercle;
using dessin::DessineLigne;
using dessin::DessineRectangle;
using dessin::TraceLigne;

namespace
{

constexpr page::Couleur kBlanc = 0xFFFFFF;
constexpr page::Couleur kNoir = 0;
constexpr page::Couleur kGrisClair = 0xC0C0C0;
constexpr page::Couleur kRouge = 0x0000FF;
constexpr page::Couleur kFondLegende = 0xE0E0E0;

// Styles de trait et épaisseurs des chemins (unités de la page) : direct, lent, rétrograde.
constexpr int kPlein = 0;
constexpr int kTirets = 1;
constexpr int kTiretPoint = 3;
constexpr double kDirect = 15;
constexpr double kLent = 40;
constexpr double kRetrograde = 75;

// Élément et nom de chaque planète, dans l'ordre k = 1 à 5 de kPlanetes.
const char* const kElementsPlanetes[5] = {"Eau", "Métal", "Feu", "Bois", "Terre"};
const char* const kNomsPlanetes[5] = {"Mercure", "Vénus", "Mars", "Jupiter", "Saturne"};

struct EtoileGraphe
{
    const char* libelle;
    double DonneesUranologie::*angle;
    double angleFixe;   // heures et minutes traditionnelles, en degrés
    int planeteCouleur; // rang k (1 à 5) de la planète dont elle prend la couleur
};

// Le petit disque de chaque étoile est sa place vers l'an 2000 (ascension droite en heures et
// minutes), dans le repère des planètes : l'écart au grand disque montre la précession.
const EtoileGraphe kEtoilesGraphe[4] = {
    {"Sceau Solaire (Mao)", &DonneesUranologie::AngleMao, (3 + 47.0 / 60) * 15, 1},
    {"L'Oiseau (Niao)", &DonneesUranologie::AngleNiao, (10 + 8.0 / 60) * 15, 4},
    {"Le Feu (Huo)", &DonneesUranologie::AngleHuo, (16 + 28.0 / 60) * 15, 3},
    {"Le Vide (Xu)", &DonneesUranologie::AngleXu, (22 + 6.0 / 60) * 15, 2},
};

// Épaisseur du chemin selon l'état du mouvement que les trajectoires ont noté : le graphe
// montre les mêmes phases que les textes.
double EpaisseurMouvement(int etat)
{
    if (etat == mouvement::Direct)
        return kDirect;
    if (etat == mouvement::Retrograde)
        return kRetrograde;
    return kLent;
}

double XAngle(double angle)
{
    return angle / 360.0 * 80.0 + 10.0;
}

// Le cadre gris de la légende, large et haut en pour cent de la zone imprimable, à la
// position courante ; il grandit si le texte le demande. La position courante finit dessous.
void EncadreLegende(page::ControlePage& planche, double largeur, double hauteur, const QString& texteRtf)
{
    const double x = planche.CurrentX;
    const double y = planche.CurrentY;
    const double l = largeur * dessin::LargeurImprimable(planche) / 100.0;
    const double margeGauche = planche.MarginLeft;
    const double margeDroite = planche.MarginRight;
    const auto poseMarges = [&](page::ControlePage& p)
    {
        p.MarginLeft = x + 100;
        p.MarginRight = p.PageWidth() - (x + l);
        p.CurrentX = x + 100;
        p.CurrentY = y;
        p.FontSize = planche.FontSize;
    };
    // Mesure du texte sur une page de brouillon.
    page::ControlePage brouillon;
    brouillon.Action(page::ActionPage::NouveauDocument);
    poseMarges(brouillon);
    brouillon.TextRTF(texteRtf);
    const double h = std::max(hauteur * dessin::HauteurImprimable(planche) / 100.0, brouillon.CurrentY - y);

    planche.PenColor = kFondLegende;
    planche.BrushColor = kFondLegende;
    planche.BrushStyle = 0;
    planche.DrawRectangle(x, y, x + l, y + h);
    poseMarges(planche);
    planche.TextRTF(texteRtf);
    planche.MarginLeft = margeGauche;
    planche.MarginRight = margeDroite;
    planche.CurrentY = y + h;
}

// Un texte du graphe à écrire : bord gauche et haut voulus, en pour cent.
struct Etiquette
{
    double x;
    double y;
    QString texte;
};

// Écrit une date (ou un nom) du graphe, le bord gauche à x et le haut à y (pour cent), si la
// place est libre ; sinon à la plus proche place libre, de préférence sur la même ligne : aucune
// n'en couvre une autre ni ne passe le bord droit du graphe (360°).
void EcritEtiquette(page::ControlePage& planche, double x, double y, const QString& texte)
{
    const QSizeF taille(planche.TextWidth(texte), dessin::HauteurLigne(planche));
    const QRectF zone = dessin::ZoneTwips(planche, 0, 0, XAngle(360), 100);
    const QPointF voulue(dessin::PositionX(planche, x), dessin::PositionY(planche, y));
    const std::optional<QPointF> place =
        dessin::PositionLibre(dessin::BoitesOccupees(planche, zone), zone, taille, voulue,
                              QSizeF(taille.height() / 2, taille.height() / 4));
    // Un fond blanc sous le texte : les chemins des planètes, tracés avant, ne le traversent pas.
    const QPointF coin = place.value_or(voulue);
    const page::Couleur plume = planche.PenColor;
    const page::Couleur fond = planche.BrushColor;
    const int remplissage = planche.BrushStyle;
    const double epaisseur = planche.PenWidth;
    planche.PenColor = kBlanc;
    planche.BrushColor = kBlanc;
    planche.BrushStyle = 0;
    planche.PenWidth = 0;
    planche.DrawRectangle(coin.x(), coin.y(), coin.x() + taille.width(), coin.y() + taille.height());
    planche.PenColor = plume;
    planche.BrushColor = fond;
    planche.BrushStyle = remplissage;
    planche.PenWidth = epaisseur;
    dessin::EcritLignes(planche, coin, {texte}, taille.height());
}

} // namespace

void DessineUranologie(page::ControlePage& planche, const Contexte& ctx, const DonneesUranologie& u, int L)
{
    if (L < 3 || L > kNbJoursUranologie)
    {
        qCWarning(journal::uranologie, "Graphe d'uranologie : année de %d jours, rien n'est dessiné.", L);
        return;
    }
    const DatesSaisons& s = u.saisons;
    const auto y = [L](double n) { return n / L * 80.0 + 10.0; };
    const ValeurDate debut = s.DateDebutPrintemps.dateSeule();
    const ValeurDate jourEtude = ctx.periodes.DateEtudeJour.dateSeule();

    planche.BrushColor = kBlanc;
    const int styleNote = planche.PenStyle;
    planche.PenStyle = kTirets;
    planche.PenWidth = 0;
    planche.PenColor = kNoir;
    planche.FontSize = 5;
    planche.NewPage();

    // Bandes des saisons, aux couleurs pâles de leurs éléments.
    const auto bande = [&](const char* element, double y1, double y2)
    {
        const page::Couleur c = dessin::CouleurFondElement(QString::fromUtf8(element)).value_or(kBlanc);
        planche.PenColor = c;
        planche.BrushColor = c;
        planche.BrushStyle = 0;
        DessineRectangle(planche, 10, y1, 90, y2);
    };
    double finBande = 10;
    int jourAutomne = 0;
    for (int g = 0; g < L; ++g)
    {
        const ValeurDate d = debut.plusJours(g);
        if (d == s.DateDebutEte.dateSeule())
        {
            bande("Bois", 10, y(g));
            finBande = y(g);
        }
        else if (d == s.DateDebutAutomne.dateSeule())
        {
            bande("Feu", finBande, y(g));
            finBande = y(g);
            jourAutomne = g;
        }
        else if (d == s.DateDebutHiver.dateSeule())
        {
            bande("Métal", finBande, y(g));
            bande("Terre", y(jourAutomne - 3), y(jourAutomne + 3));
            finBande = y(g);
            break;
        }
    }
    bande("Eau", finBande, 90);

    // Axes, dans la couleur de la dernière bande.
    planche.PenStyle = kPlein;
    planche.BrushStyle = 0;
    DessineLigne(planche, 50, 10, 50, 90);
    DessineLigne(planche, 10, 90, 90, 90);

    // Les textes du graphe s'écrivent après tous ses traits, qui ne les couvrent donc pas : d'abord
    // ceux du jour d'étude, puis les dates de l'axe, puis celles des phases, chacun à la place
    // libre la plus proche de la sienne.
    std::vector<Etiquette> datesAxe;
    std::vector<Etiquette> datesPhases;
    std::vector<Etiquette> nomsJourEtude;

    // Jours : les premiers du mois en grisé, les 15 et le premier jour marqués sur l'axe.
    for (int g = 0; g < L; ++g)
    {
        const ValeurDate d = debut.plusJours(g);
        const int jour = d.jour();
        if (g != 0 && jour != 1 && jour != 15)
            continue;
        if (g == 0 || jour == 15)
        {
            planche.PenColor = kNoir;
            planche.PenStyle = kPlein;
            DessineLigne(planche, 49.5, y(g), 50.5, y(g));
        }
        if (jour == 1)
        {
            planche.PenColor = kGrisClair;
            planche.PenStyle = kTiretPoint;
            DessineLigne(planche, 10, y(g), 90, y(g));
        }
        datesAxe.push_back({51, y(g), FormatJourMoisAnneeLong(d)});
    }

    // Angles, de 20 en 20 degrés.
    for (int a = 0; a <= 360; a += 20)
    {
        planche.PenColor = kGrisClair;
        planche.PenStyle = kTiretPoint;
        DessineLigne(planche, XAngle(a), 10, XAngle(a), 90);
        planche.PenColor = kNoir;
        planche.PenStyle = kPlein;
        DessineLigne(planche, XAngle(a), 89.5, XAngle(a), 90.5);
        dessin::InscritTexteCentre(planche, XAngle(a), 90.5, QString::number(a) + QStringLiteral("°"));
    }

    // Quadrants des saisons, calés sur l'étoile Mao.
    planche.PenColor = kRouge;
    planche.PenStyle = kTiretPoint;
    for (float decalage : {45.0f, 135.0f, 225.0f, 315.0f})
    {
        float angle = static_cast<float>(u.AngleMao) + 33.25f + decalage;
        if (angle >= 360.0f)
            angle -= 360.0f;
        DessineLigne(planche, XAngle(angle), 10, XAngle(angle), 90);
    }

    planche.PenColor = kNoir;
    planche.PenStyle = kPlein;
    planche.PenWidth = kDirect;
    planche.BrushStyle = 0;

    page::Couleur couleurs[5];
    for (int k = 0; k < 5; ++k)
        couleurs[k] = dessin::CouleurElement(QString::fromUtf8(kElementsPlanetes[k])).value_or(kNoir);
    double derniereEpaisseur[5] = {0, 0, 0, 0, 0}; // phase déjà datée, par son épaisseur
    int dernierJourDate[5] = {0, 0, 0, 0, 0};      // une date par planète et par jour
    // La date d'un changement de phase nomme sa planète : deux chemins se croisent souvent.
    const auto dateEtTrait = [&](int k, double xa, double yn, int n)
    {
        if (dernierJourDate[k - 1] == n)
            return;
        dernierJourDate[k - 1] = n;
        datesPhases.push_back(
            {xa + 0.5, yn,
             QString::fromUtf8(kNomsPlanetes[k - 1]) + u' ' + FormatJourMoisAnneeLong(debut.plusJours(n))});
        const double epaisseur = planche.PenWidth;
        planche.PenColor = kNoir;
        planche.PenWidth = 1;
        DessineLigne(planche, xa - 0.5, yn, xa + 0.5, yn);
        planche.PenWidth = epaisseur;
    };

    // L'enregistrement n porte le jour n - 1 : son point est sur la ligne de ce jour, et le pas
    // vers l'enregistrement suivant finit sur la ligne du lendemain, la date que ses textes
    // portent.
    for (int n = 1; n <= L - 1; ++n)
    {
        const TypeJourPlanete& jour = u.JourPlanete(n);
        const double yJour = y(n - 1);
        const double yLendemain = y(n);
        for (int k = 1; k <= 5; ++k)
        {
            const int planete = kPlanetes[k - 1];
            const double a = jour.PositionPlanete(planete);
            const double b = u.JourPlanete(n + 1).PositionPlanete(planete);
            // Un passage par 0° / 360° laisse un vide plutôt qu'un trait à travers le graphe.
            if (std::abs(a - b) >= 300)
                continue;
            planche.PenWidth = EpaisseurMouvement(jour.Trajectoire(planete));
            planche.PenColor = couleurs[k - 1];
            TraceLigne(planche, XAngle(a), yJour, XAngle(b), yLendemain);

            // Colonne des jours au ciel, en points plus gros après quinze jours ; un trait sans
            // longueur ne se peint pas, d'où un disque du diamètre du trait.
            if (jour.NbJoursCiel(planete) > 0)
            {
                const double epaisseur = planche.PenWidth;
                const double diametre = jour.NbJoursCiel(planete) < 15 ? 20 : 75;
                planche.PenColor = couleurs[k - 1];
                planche.BrushColor = couleurs[k - 1];
                planche.PenWidth = 0;
                planche.DrawCircle(dessin::PositionX(planche, 5 - k / 1.5), dessin::PositionY(planche, yJour),
                                   diametre / 2);
                planche.PenWidth = epaisseur;
            }

            // Chaque nouvelle phase (direct, stationnaire, rétrograde) est datée comme dans les
            // textes, sauf au premier jour.
            const double phase = planche.PenWidth;
            if (phase != derniereEpaisseur[k - 1])
            {
                if (n > 1)
                    dateEtTrait(k, XAngle(b), yLendemain, n);
                derniereEpaisseur[k - 1] = phase;
            }
            if (((a < 0) != (b < 0)) && n > 1)
                dateEtTrait(k, XAngle(b), yLendemain, n);
            planche.PenWidth = kDirect;
        }
    }

    // Le jour d'étude : sa ligne, les étoiles de référence à leur angle du jour et à leur
    // position de l'an 2000, par-dessus les chemins.
    QString anglesDuJour[5];
    const int nEtude = EnregistrementDuJour(u, debut, jourEtude, L);
    if (nEtude > 0)
    {
        const double yEtude = y(nEtude - 1);
        planche.PenWidth = 0;
        planche.PenStyle = kTiretPoint;
        planche.PenColor = kRouge;
        DessineLigne(planche, 1, yEtude, 90, yEtude);
        planche.PenStyle = kPlein;
        for (int k = 1; k <= 5; ++k)
            anglesDuJour[k - 1] = FormatNombre(u.JourPlanete(nEtude).PositionPlanete(kPlanetes[k - 1]), 1, 2);
        planche.BrushStyle = 0;
        nomsJourEtude.push_back({10, yEtude, FormatJourMoisAnneeLong(jourEtude)});
        for (const EtoileGraphe& e : kEtoilesGraphe)
        {
            planche.PenColor = couleurs[e.planeteCouleur - 1];
            planche.BrushColor = couleurs[e.planeteCouleur - 1];
            DessineCercle(planche, XAngle(u.*(e.angle)), yEtude, 0.5);
            DessineCercle(planche, XAngle(e.angleFixe), yEtude, 0.15);
            // Le nom centré sous le disque du jour.
            const QString libelle = QString::fromUtf8(e.libelle);
            nomsJourEtude.push_back(
                {XAngle(u.*(e.angle)) - dessin::PourcentLargeur(planche, planche.TextWidth(libelle)) / 2,
                 yEtude + 1, libelle});
        }
    }

    // Légende des couleurs et des angles du jour d'étude.
    dessin::PositionneTexte(planche, 5, 5);
    EncadreLegende(
        planche, 40, 5,
        QStringLiteral("{SATURNE = Jaune - élément {\\b Terre} : ") + anglesDuJour[4] +
            QStringLiteral("\\par JUPITER = Vert - élément {\\b Bois} : ") + anglesDuJour[3] +
            QStringLiteral("\\par MARS = Rouge - élément {\\b Feu} : ") + anglesDuJour[2] +
            QStringLiteral("\\par VÉNUS = Bleu - élément {\\b Métal} : ") + anglesDuJour[1] +
            QStringLiteral("\\par MERCURE = Noir - élément {\\b Eau} : ") + anglesDuJour[0] +
            QStringLiteral("\\par Colonnes de gauche, de Mercure à Saturne : les jours où la planète "
                           "est au ciel, en gros points après quinze jours de suite.}"));

    for (const auto* etiquettes : {&nomsJourEtude, &datesAxe, &datesPhases})
        for (const Etiquette& e : *etiquettes)
            EcritEtiquette(planche, e.x, e.y, e.texte);

    planche.PenWidth = 0;
    planche.BrushColor = kBlanc;
    planche.PenStyle = styleNote;
    planche.PenColor = kNoir;
}

} // namespace uranologie
