#include "chart/periodes/Decennies.h"

#include "chart/Hexagramme.h"
#include "chart/periodes/Ages.h"
#include "chart/periodes/PeriodesEtude.h"
#include "drawing/Emplacements.h"
#include "drawing/PagePourcent.h"
#include "drawing/Textes.h"
#include "shared/Contexte.h"
#include "shared/DrapeauPortee.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"

#include <cmath>

namespace periodes
{

namespace
{

int ramene(int p)
{
    return ((p - 1) % 12 + 12) % 12 + 1;
}

const page::Couleur kVert = 0x008000;
const page::Couleur kBrun = 0x004080; // rouge 128, vert 64, bleu 0
const page::Couleur kRouge = 0x0000C0;

// Date du calendrier de naissance : la date saisie, ou celle de la date corrigée quand la zone
// n'en tient pas.
ValeurDate dateCalendrierNaissance(const Contexte& ctx)
{
    return ctx.panneauNaissance.Date.value_or(ctx.lieux.DateNaissanceCorrigee.dateSeule());
}

} // namespace

int CalculePalaisPeriode(int NumPalaisDestin, bool coherente, int NumPeriode)
{
    const int p = coherente ? NumPalaisDestin + NumPeriode - 1 : NumPalaisDestin - NumPeriode + 1;
    return ramene(p);
}

DecennieCourante DecennieDeAnnee(int AnneeEtudeChin, int Y0)
{
    // Le rang de la décennie se calcule en simple précision, comme l'âge qu'il découpe.
    float e = static_cast<float>(AnneeEtudeChin - Y0) / 10.0f;
    while (e < 0)
        e += 12;
    DecennieCourante d;
    d.NumDecennie = static_cast<int>(std::floor(e)) % 12 + 1;
    const double x = (AnneeEtudeChin - Y0) / 10.0 / 12.0;
    d.CycleDecennies = x >= 0 ? static_cast<int>(std::floor(x)) + 1 : static_cast<int>(std::floor(x)) - 1;
    return d;
}

int AgeDebutDecennie(int CycleDecennies, int NumDecennie, int NumCuc)
{
    const int signe = CycleDecennies > 0 ? 1 : (CycleDecennies < 0 ? -1 : 0);
    return signe * 120 * (std::abs(CycleDecennies) - 1) + (NumDecennie - 1) * 10 + NumCuc;
}

Resultat<bool> DetermineDecennie(Contexte& ctx, const NaissanceTheme& naissance, ServicesPeriodes& services)
{
    ResultatsPeriodes& r = ctx.periodes;
    if (const Resultat<int> annee = AnneeEtudeDuPanneau(ctx, services); !annee)
        return annee.erreur();
    // Le palais de départ de la petite période est celui de la branche natale.
    r.PalaisDepartPetitePeriode = NaissancePourPortails(ctx, ctx.calendrier.BrancheAnnee, 1).S;
    ctx.NumDecennie = 0;

    const ValeurDate naissanceCalendrier = dateCalendrierNaissance(ctx);
    r.AgeGregorien = AgeGregorien(naissanceCalendrier, ctx.panneauEtude.DateCalendrier);
    const int ecartAnnees = ctx.calendrier.AnneeEtudeChin - naissanceCalendrier.annee();
    r.CorrectionNouvelAn = CorrectionNouvelAn(calendrier::Calendrier(ctx), ctx.lieux.DateNaissanceCorrigee);
    const int Y0 = AnneeDeAge(calendrier::Calendrier(ctx), ctx.lieux.DateNaissanceCorrigee, naissance.NumCuc);
    r.AgeSouei = ecartAnnees + r.CorrectionNouvelAn;

    const DecennieCourante d = DecennieDeAnnee(ctx.calendrier.AnneeEtudeChin, Y0);
    ctx.NumDecennie = d.NumDecennie;
    r.CycleDecennies = d.CycleDecennies;

    if (services.MontreDecennie)
        services.MontreDecennie();
    {
        // Les événements qui passent ici ne peuvent ni lancer un autre thème, ni changer de
        // personne, ni fermer le programme au milieu de celui-ci.
        DrapeauPortee enCours(ctx.modes.ThemeEnCours);
        services.dialogues.laissePasserEvenements();
    }
    return !ctx.modes.FinProgramme;
}

QString TexteStatutDestin(const QString& texteActuel, const QString& Destin, int AgeSouei)
{
    QString texte = Destin.isEmpty() ? texteActuel : QStringLiteral("Destin : ") + Destin;
    if (AgeSouei > 0)
        texte += QStringLiteral(" - %1 %2").arg(AgeSouei).arg(UniteAgeChinois());
    return texte;
}

int ImageBoutonDecennies(int NumDecennie)
{
    return NumDecennie + 25;
}

QStringList LegendesMenuDecennies(int NumCuc)
{
    QStringList legendes;
    for (int n = 1; n <= 14; ++n)
        legendes << QStringLiteral("Décennie %1 [%2-%3]")
                        .arg(n)
                        .arg((n - 1) * 10 + NumCuc)
                        .arg(n * 10 + NumCuc - 1);
    return legendes;
}

DecenniesTheme CalculeDecennies(const Contexte& ctx, const NaissanceTheme& naissance)
{
    DecenniesTheme d;
    const int NumCuc = naissance.NumCuc;
    const bool coherente = naissance.coherente();
    // Âge Souei du début de la décennie courante dans son cycle.
    const int s = ((ctx.NumDecennie - 1) % 12) * 10 + NumCuc;
    for (int n = 1; n <= 14; ++n)
    {
        const int p = CalculePalaisPeriode(naissance.NumPalaisDestin, coherente, n);
        d.palaisPeriodes[static_cast<std::size_t>(n - 1)] = p;
        const int a = (n - 1) * 10 + NumCuc;
        if (a == s || a == s + 120)
            d.NumPalaisDecennieCourante = p;
    }
    if (!ctx.modes.DecennieFixee)
        return d;

    // Âge où commence la décennie d'un palais : celle des douze premières périodes qui y siège.
    const auto debutDuPalais = [&d, NumCuc](int palais)
    {
        for (int n = 1; n <= 12; ++n)
            if (d.palaisPeriodes[static_cast<std::size_t>(n - 1)] == palais)
                return (n - 1) * 10 + NumCuc;
        return 0;
    };
    d.fixee = true;
    d.NumPalaisDecennieFixee = 11;
    for (int p = 1; p <= 12; ++p)
        if (debutDuPalais(p) == s)
        {
            d.NumPalaisDecennieFixee = p;
            break;
        }
    const int debut = AgeDebutDecennie(ctx.periodes.CycleDecennies, ctx.NumDecennie, NumCuc);
    const int sens = coherente ? 1 : -1;
    const calendrier::Calendrier cal(ctx);
    const int anneeNaissance = dateCalendrierNaissance(ctx).annee();
    int ecartPremiere = 0;
    int P = d.NumPalaisDecennieFixee;
    for (int k = 0; k <= 9; ++k)
    {
        // Les dix années : la première dans le palais de la décennie, la deuxième en face,
        // puis un pas en arrière et de nouveau en avant d'un palais par an.
        if (k == 1)
            P = ramene(P + 6);
        else if (k == 2)
            P = ramene(P - sens);
        else if (k >= 3)
            P = ramene(P + sens);
        const int age = debut + k;
        const int annee = AnneeDeAge(cal, ctx.lieux.DateNaissanceCorrigee, age);
        if (k == 0)
            ecartPremiere = annee - anneeNaissance;
        AnneeDecennie a;
        a.palais = P;
        a.etiquette =
            QStringLiteral("<%1-%2, %3>")
                .arg(QString::number(age), QString::number(annee), QString::number(ecartPremiere + k));
        a.anneeEtude = annee == ctx.calendrier.AnneeEtudeChin;
        if (a.anneeEtude)
            d.NumPalaisAnneeDecennie = P;
        d.annees.push_back(a);
    }
    d.TexteAnneeDecennie = d.annees.front().etiquette;
    d.TexteFinDecennie = d.annees.back().etiquette;
    d.PalaisBasHexagramme = debutDuPalais(d.NumPalaisDecennieFixee) < 30 ? naissance.NumPalaisDestin
                                                                         : naissance.NumPalaisMaturite;
    d.NumHexagrammeDecennie =
        theme::NumeroHexagramme(ctx.noms, d.NumPalaisDecennieFixee, d.PalaisBasHexagramme, coherente);
    return d;
}

void TraceDecennies(page::ControlePage& page, const Contexte& ctx, const NaissanceTheme& naissance,
                    const DecenniesTheme& decennies, const DessineHexagrammeFn& DessineHexagramme,
                    ZonesDessinees& zones)
{
    if (ctx.modes.FinProgramme)
        return;
    const PalaisTheme& palais = ctx.palais;
    const int NumCuc = naissance.NumCuc;

    const page::Couleur CouleurTexteSauvee = page.TextColor;
    page.TextColor = kVert;
    for (int n = 1; n <= 14; ++n)
    {
        const int p = decennies.palaisPeriodes[static_cast<std::size_t>(n - 1)];
        page.FontSize = 8;
        const int a = (n - 1) * 10 + NumCuc;
        // Les périodes 13 et 14 reviennent dans les palais des deux premières : leurs
        // étiquettes se mettent à côté.
        // Alignées à droite du palais, pour que des âges de trois chiffres tiennent ; celles des
        // deux premières laissent la place de la treizième ou de la quatorzième à leur droite.
        const TypeCadre& c = palais.CoordPalais(p);
        const auto etiquette = [](int debut)
        { return QStringLiteral("[%1-%2]").arg(QString::number(debut), QString::number(debut + 9)); };
        double droite = dessin::PositionX(page, c.X2 - 0.5);
        if (n <= 2)
            droite -= page.TextWidth(etiquette(a + 120) + QLatin1Char(' '));
        dessin::InscritTexteDroite(page, dessin::PourcentLargeur(page, droite - page.MarginLeft), c.Y2 - 2.5,
                                   etiquette(a));
    }

    if (decennies.fixee)
    {
        page.TextColor = kBrun;
        for (std::size_t k = 0; k < decennies.annees.size(); ++k)
        {
            const AnneeDecennie& annee = decennies.annees[k];
            const TypeCadre& c = palais.CoordPalais(annee.palais);
            // Les années 3 et 9 reviennent dans les palais des années 1 et 0 : dessus. L'étiquette
            // finit avant celles des décennies, réduite puis écourtée s'il le faut.
            const double y = c.Y2 - (k == 3 || k == 9 ? 4.5 : 2.5);
            page.FontSize = 8;
            const double gauche = dessin::PositionX(page, c.X1 + 10.5);
            const double fin =
                dessin::FinLibre(page, gauche, dessin::PositionY(page, y),
                                 dessin::PositionX(page, c.X2 - 0.5), dessin::HauteurLigne(page));
            dessin::InscritTexte(page, c.X1 + 10.5, y,
                                 dessin::AjusteTexte(page, annee.etiquette, fin - gauche));
            page.FontSize = 8;
            if (annee.anneeEtude)
            {
                page.PenColor = kRouge;
                const double epaisseur = page.PenWidth;
                const int remplissage = page.BrushStyle;
                page.PenWidth = 30;
                // Un cadre seul : le palais et ses étiquettes restent visibles dessous.
                page.BrushStyle = 1;
                dessin::DessineRectangle(page, c.X1, c.Y1, c.X2, c.Y2);
                page.BrushStyle = remplissage;
                page.PenWidth = epaisseur;
            }
            if (k == 0 && DessineHexagramme)
            {
                DessineHexagramme(page, zones, c.X2, c.Y1, annee.palais, decennies.PalaisBasHexagramme,
                                  naissance.coherente(), kEchelleHexagrammesPeriodes,
                                  QRectF(QPointF(c.X1, c.Y1), QPointF(c.X2, c.Y1 + 2.7)));
                zones.nommeDernierHexagramme(SorteZone::HexagrammeDecennie, annee.palais);
            }
        }
    }
    page.PenColor = 0;
    page.TextColor = CouleurTexteSauvee;
}

} // namespace periodes
