/*
 * Writes the chapter that walks through the twelve decades of the chart. For each decade it finds
 * the palace whose decade starts at that age. It then builds up to three tables, for primary,
 * secondary and tertiary stars, setting each star's element beside the decade, study-year and
 * natal elements, with a remark cell from remarqueCircuit. Both functions are Redaction members
 * that read palaces and calendar from ctx_ and write RTF and tables to page_. avance() is polled
 * before each decade and again before the secondary and tertiary tables, and a false return ends
 * the chapter with false.
 */
#include "composition/RelationsElements.h"
#include "reports/RedactionInterpretation.h"
#include "shared/Contexte.h"
#include "shared/Palais.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"

#include <algorithm>
#include <iterator>

// L'interprétation : le circuit des éléments, décennie par décennie.

namespace rapports
{

// Builds the remark cell for star n in palace P. It starts with an optional polarity line, then
// gives three energy states from composition::DetermineEtatEnergie for the decade-to-star,
// star-to-study-year and star-to-natal element pairs.
QString Redaction::remarqueCircuit(int n, int P) const
{
    const FicheAstre* f = fiche(n);
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    QString remarque;
    // A star with no fiche, or with a blank quality, gets no polarity line, only the three energy
    // states.
    const QString qualite = f ? f->Qualite.trimmed() : QString();
    if (!qualite.isEmpty())
    {
        // Palace parity "+" reads as Yang and anything else as Yin. The comparison with the star's
        // quality ignores case, so "yang" against a "+" palace still gives Harmonie.
        const QString qualitePalais =
            palais.Parite.trimmed() == QLatin1String("+") ? QStringLiteral("Yang") : QStringLiteral("Yin");
        // The trailing carriage return (QChar 13) puts the energy states on their own line within
        // the same cell.
        remarque =
            QStringLiteral("Qualité palais : ") + qualitePalais + QStringLiteral(" ↔ Qualité Astre : ") +
            qualite +
            (qualite.compare(qualitePalais, Qt::CaseInsensitive) == 0 ? QStringLiteral(" => Harmonie")
                                                                      : QStringLiteral(" => Dissonance")) +
            QChar(13);
    }
    const QString ep = palais.ElementBranche.trimmed();
    const QString ea = elementAstre(n);
    return remarque + QStringLiteral("Décennie → Étoile : ") + composition::DetermineEtatEnergie(ep, ea) +
           QStringLiteral(", Étoile → Année : ") +
           composition::DetermineEtatEnergie(ea, ctx_.calendrier.ElementArbreEtude.trimmed()) +
           QStringLiteral(", Étoile → Destinée : ") +
           composition::DetermineEtatEnergie(ea, ctx_.calendrier.ElementNatal.trimmed());
}

bool Redaction::ecritCircuits()
{
    page_.Action(page::ActionPage::NouvelleFeuille);
    page_.FontSize = 7;
    noteChapitre(QStringLiteral("Analyse des éléments par décennie"));
    page_.TextRTF(QStringLiteral("{\\fs32\\qc{\\b Analyse des éléments par décennie }}"));
    // Les colonnes des éléments à 1100 twips pour que « palais/décennie » tienne dans sa cellule,
    // les remarques à 4200 : 1440 + 4 x 1100 + 4200 = 10040 twips, dans la largeur imprimable d'une
    // A4 aux marges de 720 twips (10466), sans réduction.
    const QString format = QStringLiteral("+1440|+^1100|+^1100|+^1100|+^1100|+^4200;");
    const QString entetes[] = {
        QStringLiteral(
            "Astre Primaire|Élément décennie|Élément année étude|Élément Astre|Élément destiné|Remarques;"),
        QStringLiteral("Astre Secondaire|Élément palais/décennie|Élément année étude|Élément Astre|Élément "
                       "destiné|Remarques;"),
        QStringLiteral("Astre Tertiaire|Élément palais/décennie|Élément année étude|Élément Astre|Élément "
                       "destiné|Remarques;"),
    };
    const page::Couleur teintes[] = {0x808080, 0xC0C0C0, 0x00FFFF};
    for (int d = 1; d <= 12; ++d)
    {
        if (!avance())
            return false;
        // Decade d starts at (d-1)*10 + NumCuc. With NumCuc 4, decade 1 covers ages 4 to 13 and
        // decade 3 starts at 24.
        const int age = (d - 1) * 10 + ctx_.theme.NumCuc;
        int P = 0;
        // The first palace whose DebutDecennie equals the age wins. If none matches, P stays 0 and
        // an empty palace fills the heading, so the decade still gets its title block but no
        // tables.
        for (int z = 1; z <= 12 && P == 0; ++z)
            if (ctx_.palais.TabPalais(z).DebutDecennie == age)
                P = z;
        const TypePalais vide;
        const TypePalais& palais = P ? ctx_.palais.TabPalais(P) : vide;
        // Les lignes des trois tableaux d'abord : un tableau sans astre ne montre pas son seul
        // en-tête, et le circuit sans aucun astre n'a pas de titre.
        QString corps[3];
        for (int colonne = 0; colonne < 3; ++colonne)
            for (int k = 1; k <= TypePalais::kLignes && P; ++k)
            {
                // Only the primary column stops at its first empty slot. The secondary and
                // tertiary columns go on through all kLignes rows.
                const int n = colonne == 0   ? palais.AstresPrimaires(k)
                              : colonne == 1 ? palais.AstresSecondaires(k)
                                             : palais.AstresTertiaires(k);
                if (n == 0 && colonne == 0)
                    break;
                // Une copie de l'année d'étude n'appartient qu'à la décennie en cours.
                const int annuel = colonne == 1   ? palais.AnnuelsSecondaires(k)
                                   : colonne == 2 ? palais.AnnuelsTertiaires(k)
                                                  : 0;
                if (annuel != 0 && P != ctx_.periodes.NumPalaisDecennieCourante)
                    continue;
                const FicheAstre* f = fiche(n);
                if (!f)
                    continue;
                corps[colonne] += f->nomFrancaisAstre + QStringLiteral("|") + palais.ElementBranche +
                                  QStringLiteral("|") + ctx_.calendrier.ElementArbreEtude +
                                  QStringLiteral("|") + f->Element + QStringLiteral("|") +
                                  ctx_.calendrier.ElementNatal + QStringLiteral("|") + remarqueCircuit(n, P) +
                                  QStringLiteral(";");
            }
        // circuit decides whether the "Circuit des étoiles" heading is written. The "Étoiles
        // Primaires" label appears only when the primary table has rows.
        const bool circuit =
            std::any_of(std::begin(corps), std::end(corps), [](const QString& c) { return !c.isEmpty(); });
        page_.TextRTF(
            QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Décennie : ") + nombre(age) +
            QStringLiteral(" à ") + nombre(age + 9) + u' ' + UniteAgeChinois() +
            QStringLiteral(", Palais : ") + palais.NomSecteur + QStringLiteral("} \\par  \\fs24\\ql{\\i ") +
            palais.Animal + QStringLiteral(" Élément : ") + palais.ElementBranche +
            QStringLiteral("} \\par  \\fs24\\ql{\\i Élément destinée : ") + ctx_.calendrier.ElementNatal +
            QStringLiteral("} \\par") +
            (circuit ? QStringLiteral("\\par  \\ql\\fs24 {\\b\\ul Circuit des étoiles} \\par ") : QString()) +
            (corps[0].isEmpty() ? QString() : QStringLiteral("{\\i Étoiles Primaires}\\par")) +
            QStringLiteral("}"));
        for (int colonne = 0; colonne < 3; ++colonne)
        {
            // Progress is checked again before the second and third tables, so an abandon can stop
            // the chapter partway through a decade, after its primary table.
            if (colonne > 0 && !avance())
                return false;
            // Each non-empty table takes its own header row and header shade from entetes and
            // teintes, indexed by column, over a white body.
            if (!corps[colonne].isEmpty())
                page_.AddTable(format, entetes[colonne], corps[colonne], teintes[colonne], 0xFFFFFF);
        }
    }
    return true;
}

} // namespace rapports
