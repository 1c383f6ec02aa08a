#include "drawing/Couleurs.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "medical/TextesUranologie.h"
#include "medical/Uranologie.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace medical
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

// Élément de chaque planète, dans l'ordre k = 1 à 5 de kPlanetes.
const char* const kElementsPlanetes[5] = {"Eau", "Métal", "Feu", "Bois", "Terre"};

struct EtoileGraphe
{
    const char* libelle;
    double DonneesUranologie::*angle;
    double angleFixe;   // heures et minutes traditionnelles, en degrés
    int planeteCouleur; // rang k (1 à 5) de la planète dont elle prend la couleur
};

const EtoileGraphe kEtoilesGraphe[4] = {
    {"Sceau Solaire (Mao)", &DonneesUranologie::AngleMao, (21 + 47.0 / 60) * 15, 1},
    {"L'Oiseau (Niao)", &DonneesUranologie::AngleNiao, (4 + 8.0 / 60) * 15, 4},
    {"Le Feu (Huo)", &DonneesUranologie::AngleHuo, (10 + 28.0 / 60) * 15, 3},
    {"Le Vide (Xu)", &DonneesUranologie::AngleXu, (16 + 6.0 / 60) * 15, 2},
};

double XAngle(double angle)
{
    return angle / 360.0 * 80.0 + 10.0;
}

// Le cadre gris de la légende, large et haut en pour cent de la zone imprimable, à la
// position courante ; il grandit si le texte le demande. La position courante finit dessous.
void EncadreLegende(page::ControlePage& vsprinter, double largeur, double hauteur, const QString& texteRtf)
{
    const double x = vsprinter.CurrentX;
    const double y = vsprinter.CurrentY;
    const double l = largeur * dessin::LargeurImprimable(vsprinter) / 100.0;
    const double margeGauche = vsprinter.MarginLeft;
    const double margeDroite = vsprinter.MarginRight;
    const auto poseMarges = [&](page::ControlePage& p)
    {
        p.MarginLeft = x + 100;
        p.MarginRight = p.PageWidth() - (x + l);
        p.CurrentX = x + 100;
        p.CurrentY = y;
        p.FontSize = vsprinter.FontSize;
    };
    // Mesure du texte sur une page de brouillon.
    page::ControlePage brouillon;
    brouillon.Action(3);
    poseMarges(brouillon);
    brouillon.TextRTF(texteRtf);
    const double h = std::max(hauteur * dessin::HauteurImprimable(vsprinter) / 100.0, brouillon.CurrentY - y);

    vsprinter.PenColor = kFondLegende;
    vsprinter.BrushColor = kFondLegende;
    vsprinter.BrushStyle = 0;
    vsprinter.DrawRectangle(x, y, x + l, y + h);
    poseMarges(vsprinter);
    vsprinter.TextRTF(texteRtf);
    vsprinter.MarginLeft = margeGauche;
    vsprinter.MarginRight = margeDroite;
    vsprinter.CurrentY = y + h;
}

} // namespace

void DessineUranologie(page::ControlePage& vsprinter, Contexte& ctx, const DonneesUranologie& u, int L)
{
    if (L < 3 || L - 1 > kNbJoursUranologie)
    {
        qWarning("Graphe d'uranologie : année de %d jours, rien n'est dessiné.", L);
        return;
    }
    const DatesSaisons& s = ctx.calendrier.saisons;
    const auto y = [L](double n) { return n / L * 80.0 + 10.0; };
    const ValeurDate debut = s.DateDebutPrintemps.dateSeule();
    const ValeurDate jourEtude = ctx.periodes.DateEtudeJour.dateSeule();

    vsprinter.BrushColor = kBlanc;
    const int styleNote = vsprinter.PenStyle;
    vsprinter.PenStyle = kTirets;
    vsprinter.PenWidth = 0;
    vsprinter.PenColor = kNoir;
    vsprinter.FontSize = 5;
    vsprinter.NewPage();

    // Bandes des saisons, aux couleurs pâles de leurs éléments.
    const auto bande = [&](const char* element, double y1, double y2)
    {
        const page::Couleur c = dessin::CouleurFondElement(QString::fromUtf8(element)).value_or(kBlanc);
        vsprinter.PenColor = c;
        vsprinter.BrushColor = c;
        vsprinter.BrushStyle = 0;
        DessineRectangle(vsprinter, 10, y1, 90, y2);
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
    vsprinter.PenStyle = kPlein;
    vsprinter.BrushStyle = 0;
    DessineLigne(vsprinter, 50, 10, 50, 90);
    DessineLigne(vsprinter, 10, 90, 90, 90);

    // Jours : les premiers du mois en grisé, les 15 et le premier jour marqués sur l'axe.
    for (int g = 0; g < L; ++g)
    {
        const ValeurDate d = debut.plusJours(g);
        const int jour = d.jour();
        if (g != 0 && jour != 1 && jour != 15)
            continue;
        if (g == 0 || jour == 15)
        {
            vsprinter.PenColor = kNoir;
            vsprinter.PenStyle = kPlein;
            DessineLigne(vsprinter, 49.5, y(g), 50.5, y(g));
        }
        if (jour == 1)
        {
            vsprinter.PenColor = kGrisClair;
            vsprinter.PenStyle = kTiretPoint;
            DessineLigne(vsprinter, 10, y(g), 90, y(g));
        }
        dessin::InscritTexteSimple(vsprinter, 51, y(g), FormatJourMoisAnneeLong(d));
    }

    // Angles, de 20 en 20 degrés.
    for (int a = 0; a <= 360; a += 20)
    {
        vsprinter.PenColor = kGrisClair;
        vsprinter.PenStyle = kTiretPoint;
        DessineLigne(vsprinter, XAngle(a), 10, XAngle(a), 90);
        vsprinter.PenColor = kNoir;
        vsprinter.PenStyle = kPlein;
        DessineLigne(vsprinter, XAngle(a), 89.5, XAngle(a), 90.5);
        dessin::InscritTexteCentre(vsprinter, XAngle(a), 90.5, QString::number(a) + QStringLiteral("°"));
    }

    // Quadrants des saisons, calés sur l'étoile Mao.
    vsprinter.PenColor = kRouge;
    vsprinter.PenStyle = kTiretPoint;
    for (float decalage : {45.0f, 135.0f, 225.0f, 315.0f})
    {
        float angle = static_cast<float>(u.AngleMao) + 33.25f + decalage;
        if (angle >= 360.0f)
            angle -= 360.0f;
        DessineLigne(vsprinter, XAngle(angle), 10, XAngle(angle), 90);
    }

    vsprinter.PenColor = kNoir;
    vsprinter.PenStyle = kPlein;
    vsprinter.PenWidth = kDirect;
    vsprinter.BrushStyle = 0;

    page::Couleur couleurs[5];
    for (int k = 0; k < 5; ++k)
        couleurs[k] = dessin::CouleurElement(ctx, QString::fromUtf8(kElementsPlanetes[k])).value_or(kNoir);
    QString anglesDuJour[5];
    double derniereEpaisseur[5] = {0, 0, 0, 0, 0}; // phase déjà datée, par son épaisseur
    // Bas (pour cent) de la dernière date écrite de chaque planète : deux changements de phase
    // à quelques jours d'écart écriraient leurs dates l'une sur l'autre ; la seconde se place
    // alors juste dessous.
    double basDerniereDate[5] = {0, 0, 0, 0, 0};
    const double hauteurDate =
        vsprinter.TextWidth(QStringLiteral("M")) * 1.6 / dessin::HauteurImprimable(vsprinter) * 100;
    const auto dateEtTrait = [&](int k, double xa, double yn, int n)
    {
        const double yDate = std::max(yn, basDerniereDate[k - 1]);
        basDerniereDate[k - 1] = yDate + hauteurDate;
        dessin::InscritTexte(vsprinter, ctx, xa + 0.5, yDate, FormatJourMoisAnneeLong(debut.plusJours(n)));
        const double epaisseur = vsprinter.PenWidth;
        vsprinter.PenColor = kNoir;
        vsprinter.PenWidth = 1;
        DessineLigne(vsprinter, xa - 0.5, yn, xa + 0.5, yn);
        vsprinter.PenWidth = epaisseur;
    };

    for (int n = 1; n <= L - 2; ++n)
    {
        const TypeJourPlanete& jour = u.JourPlanete(n);
        const bool estJourEtude = debut.plusJours(jour.NumJour) == jourEtude;
        bool etoilesPlacees = false;
        for (int k = 1; k <= 5; ++k)
        {
            const int planete = kPlanetes[k - 1];
            const double a = jour.PositionPlanete(planete);
            const double b = u.JourPlanete(n + 1).PositionPlanete(planete);
            // Un passage par 0° / 360° laisse un vide plutôt qu'un trait à travers le graphe.
            if (std::abs(a - b) >= 300)
                continue;
            if (b < a)
                vsprinter.PenWidth = kRetrograde;
            else if (std::abs(b - a) < 0.1 && planete != plateforme::astre::Saturne)
                vsprinter.PenWidth = kLent;
            else
                vsprinter.PenWidth = kDirect;
            vsprinter.PenColor = couleurs[k - 1];
            TraceLigne(vsprinter, XAngle(a), y(n), XAngle(b), y(n + 1));

            if (estJourEtude)
            {
                // La date du jour d'étude, une fois pour les cinq planètes.
                if (!etoilesPlacees)
                    dessin::InscritTexte(vsprinter, ctx, 10, y(n), FormatJourMoisAnneeLong(jourEtude));
                vsprinter.PenWidth = 0;
                vsprinter.PenStyle = kTiretPoint;
                vsprinter.PenColor = kRouge;
                DessineLigne(vsprinter, 1, y(n), 90, y(n));
                vsprinter.PenStyle = kPlein;
                anglesDuJour[k - 1] = FormatNombre(a, 1, 2);
                if (!etoilesPlacees)
                {
                    etoilesPlacees = true;
                    vsprinter.BrushStyle = 0;
                    for (const EtoileGraphe& e : kEtoilesGraphe)
                    {
                        const double angle = u.*(e.angle);
                        vsprinter.PenColor = couleurs[e.planeteCouleur - 1];
                        vsprinter.BrushColor = couleurs[e.planeteCouleur - 1];
                        DessineCercle(vsprinter, XAngle(angle), y(n), 0.5);
                        dessin::InscritTexteCentre(vsprinter, XAngle(angle), y(n) + 1,
                                                   QString::fromUtf8(e.libelle));
                        DessineCercle(vsprinter, XAngle(e.angleFixe), y(n), 0.15);
                    }
                }
            }

            // Colonne des jours au ciel, en points plus gros après quinze jours ; un trait sans
            // longueur ne se peint pas, d'où un disque du diamètre du trait.
            if (jour.NbJoursCiel(planete) > 0)
            {
                const double epaisseur = vsprinter.PenWidth;
                const double diametre = jour.NbJoursCiel(planete) < 15 ? 20 : 75;
                vsprinter.PenColor = couleurs[k - 1];
                vsprinter.BrushColor = couleurs[k - 1];
                vsprinter.PenWidth = 0;
                vsprinter.DrawCircle(dessin::PositionX(vsprinter, 5 - k / 1.5),
                                     dessin::PositionY(vsprinter, y(n)), diametre / 2);
                vsprinter.PenWidth = epaisseur;
            }

            // Chaque nouvelle phase (direct, lent, rétrograde) est datée, sauf au premier jour.
            const double phase = vsprinter.PenWidth;
            if ((phase == kDirect || phase == kLent || phase == kRetrograde) &&
                phase != derniereEpaisseur[k - 1])
            {
                if (n > 1)
                    dateEtTrait(k, XAngle(a), y(n), n);
                derniereEpaisseur[k - 1] = phase;
            }
            if (((a < 0) != (b < 0)) && n > 1)
                dateEtTrait(k, XAngle(a), y(n), n);
            vsprinter.PenWidth = kDirect;
        }
    }

    // Légende des couleurs et des angles du jour d'étude.
    dessin::PositionneTexte(vsprinter, 5, 5);
    EncadreLegende(vsprinter, 40, 5,
                   QStringLiteral("{SATURNE = Jaune - élément {\\b Terre} : ") + anglesDuJour[4] +
                       QStringLiteral("\\par JUPITER = Vert - élément {\\b Bois} : ") + anglesDuJour[3] +
                       QStringLiteral("\\par MARS = Rouge - élément {\\b Feu} : ") + anglesDuJour[2] +
                       QStringLiteral("\\par VENUS = Bleu - élément {\\b Métal} : ") + anglesDuJour[1] +
                       QStringLiteral("\\par MERCURE = Noir - élément {\\b Eau} : ") + anglesDuJour[0] +
                       QStringLiteral("}"));

    vsprinter.PenWidth = 0;
    vsprinter.BrushColor = kBlanc;
    vsprinter.PenStyle = styleNote;
    vsprinter.PenColor = kNoir;
}

} // namespace medical
