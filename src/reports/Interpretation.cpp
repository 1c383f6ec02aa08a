/*
 * Writes the full interpretation onto a page, driven by Redaction::ecrit. It opens the document,
 * sets the footer, writes the cover page and reserves the summary area, then writes each chapter
 * selected in ChoixChapitres. Each chapter is marked with noteChapitre, which stores the sheet
 * count and the operation index at that moment. progression reports a percentage and polls for
 * cancellation between steps. Once the document is open, every exit goes through fin: it writes
 * the summary back onto the reserved sheet and closes the document. The summary finds each
 * chapter's page by scanning the text operations written after its mark.
 */
#include "reports/Interpretation.h"

#include "chart/astres/TexteAstre.h"
#include "platform/rtf/EcrivainRtf.h"
#include "platform/rtf/LecteurRtf.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/PageCouverture.h"
#include "reports/RedactionInterpretation.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"

#include <QDebug>
#include <algorithm>

// L'interprétation : les cases des chapitres, la marche de l'écriture, le sommaire et
// l'introduction. Les chapitres sont dans InterpretationSignes.cpp, InterpretationTerrain.cpp,
// InterpretationSecteurs.cpp et InterpretationCircuits.cpp.

namespace rapports
{

// Only the first kCases characters are read, and any character other than '1' unchecks its case.
// "101" checks cases 0 and 2, while cases beyond a short string keep their default values.
ChoixChapitres LitChapitres(const QString& valeur)
{
    ChoixChapitres choix;
    for (int i = 0; i < std::min<int>(valeur.size(), ChoixChapitres::kCases); ++i)
        choix[i] = valeur[i] == QLatin1Char('1');
    return choix;
}

// Inverse of LitChapitres: one character per case, so the string is always kCases long.
QString TexteChapitres(const ChoixChapitres& choix)
{
    QString texte;
    for (bool coche : choix.cases)
        texte += coche ? QLatin1Char('1') : QLatin1Char('0');
    return texte;
}

QStringList TitresChapitres(const ChoixChapitres& choix)
{
    // The cover title and "Sommaire" are always present; every other title depends on the choices.
    QStringList titres{QStringLiteral("Interprétation du thème astral chinois"), QStringLiteral("Sommaire")};
    if (choix[ChoixChapitres::kIntroduction])
        titres << QStringLiteral("Fondements");
    titres << QStringLiteral("Traits de caractère du signe")
           << QStringLiteral("Traits de caractère du signe compagnon de route");
    if (choix.yiKing())
        titres << QStringLiteral("Interprétation par le Yi King");
    if (choix[ChoixChapitres::kElements])
        titres << QStringLiteral("Rappel sur les éléments");
    if (choix[ChoixChapitres::kAnalyseDetaillee])
        titres << QStringLiteral("Étude du terrain de la destinée")
               << QStringLiteral("Analyse du terrain par rapport aux périodes")
               << QStringLiteral("Étude de la Personnalité");
    if (choix[ChoixChapitres::kCircuits])
        titres << QStringLiteral("Analyse des éléments par décennie");
    return titres;
}

bool Redaction::progression(double valeur)
{
    // Values above 100 are clamped, so 150 reports 100. The callback receives the integer part,
    // and false is returned on cancellation so callers stop.
    valeur_ = std::min(valeur, 100.0);
    if (suivi_.progression)
        suivi_.progression(static_cast<int>(valeur_));
    return !annulee();
}

uranologie::ProgressionUranologie Redaction::progressionUranologie()
{
    // L'abandon n'est lu qu'après l'uranologie, qui ne s'interrompt pas en route ; chaque avance
    // laisse déjà passer les événements en attente.
    uranologie::ProgressionUranologie p;
    p.avance = [this](double pas) { progression(valeur_ + pas); };
    p.fixe = [this](double valeur) { progression(valeur); };
    return p;
}

QString Redaction::marqueBrillance(int n, int P) const
{
    const FicheAstre* f = fiche(n);
    // Gives no mark when the astre has no fiche or the palace is outside 1 to 12.
    if (!f || P < 1 || P > 12)
        return {};
    return theme::MarqueBrillance(f->Brillances(P));
}

FinInterpretation Redaction::ecrit()
{
    composition::OuvreRapport(s_.etat);
    // Every exit after the document has opened passes through here, so even an abandoned report
    // gets its summary and FinDocument. Only completion pushes progress to 100.
    const auto fin = [this](FinInterpretation resultat)
    {
        ecritSommaire();
        page_.Action(page::ActionPage::FinDocument);
        page_.PenWidth = 1;
        if (resultat == FinInterpretation::Terminee)
            progression(100);
        return resultat;
    };
    // Cancelling at this point returns before NouveauDocument, so there is neither a summary nor a
    // document to close.
    if (!progression(2))
        return FinInterpretation::Abandonnee;
    page_.Action(page::ActionPage::NouveauDocument);
    page_.Footer = PiedDePage(suivi_.siteCredits);
    rapports::AffichePageGarde(page_, ctx_, s_.donnees,
                               QStringLiteral("Interprétation du thème astral chinois"));
    // Must come right after the cover page: it records the spot that ecritSommaire fills in last.
    reserveSommaire();
    if (!progression(5))
        return fin(FinInterpretation::Abandonnee);
    if (choix_[ChoixChapitres::kUranologie])
    {
        // The chapter is noted only when a callback exists, but cancellation is checked either
        // way.
        if (suivi_.uranologie)
        {
            page_.Action(page::ActionPage::NouvelleFeuille);
            noteChapitre(QStringLiteral("Uranologie chinoise"));
            suivi_.uranologie(page_, progressionUranologie());
        }
        if (annulee())
            return fin(FinInterpretation::Abandonnee);
    }
    if (choix_[ChoixChapitres::kIntroduction])
        ecritIntroduction();
    if (!ecritSignes())
        return fin(FinInterpretation::Abandonnee);
    if (choix_.yiKing())
    {
        ecritYiKing();
        // Sends the current value again only to poll for cancellation after the Yi King chapter.
        if (!progression(valeur_))
            return fin(FinInterpretation::Abandonnee);
    }
    if (choix_[ChoixChapitres::kElements])
        ecritElements();
    if (choix_[ChoixChapitres::kAnalyseDetaillee])
    {
        if (suivi_.themeMedical)
        {
            noteChapitre(QStringLiteral("Thème médical"));
            suivi_.themeMedical(page_);
        }
        if (annulee())
            return fin(FinInterpretation::Abandonnee);
        page_.Action(page::ActionPage::NouvelleFeuille);
        page_.FontSize = 7;
        ecritTerrain();
        if (!ecritSecteurs())
            return fin(FinInterpretation::Abandonnee);
    }
    if (choix_[ChoixChapitres::kCircuits])
    {
        if (!ecritCircuits())
            return fin(FinInterpretation::Abandonnee);
        // The closing partner line is written only when a site is set, and only at the end of the
        // circuits chapter.
        if (!suivi_.siteCredits.isEmpty())
            page_.TextRTF(QStringLiteral("{\\fs24\\par\\par Site partenaire : ") +
                          rtf::EchappeTexteRtf(suivi_.siteCredits) + QStringLiteral("}"));
    }
    return fin(FinInterpretation::Terminee);
}

void Redaction::reserveSommaire()
{
    page_.TextRTF(QStringLiteral("{{ \\par\\par\\par\\par\\qc\\fs74\\qc {\\b\\qc Sommaire } \\par\\par}}"));
    // nombreFeuilles serves as the 1-based number of the current sheet. pageDuChapitre and
    // TextRTFSurFeuille use it the same way.
    feuilleSommaire_ = page_.nombreFeuilles();
    hautSommaire_ = page_.CurrentY;
}

void Redaction::noteChapitre(const QString& titre, bool sousTitre)
{
    // The operation count marks where the chapter's first text will land, so the later search
    // skips everything already on that sheet.
    chapitres_.push_back(
        {titre, sousTitre, page_.nombreFeuilles(), page_.feuilleCourante().operations.size()});
}

namespace
{
// Un titre tel qu'on le lit, pour le chercher sur la page : sans blancs ni casse, apostrophe droite.
QString TitreCompare(const QString& texte)
{
    // "Rappel sur les éléments" becomes "rappelsurleséléments", and a curly apostrophe becomes a
    // straight one, so line breaks and case do not hinder the match.
    QString t;
    for (const QChar c : texte)
        if (!c.isSpace())
            t += c == QChar(0x2019) ? QLatin1Char('\'') : c.toCaseFolded();
    return t;
}
} // namespace

int Redaction::pageDuChapitre(std::size_t i) const
{
    // La page du premier texte écrit depuis le repère : celle où le titre s'est posé, même si la
    // page l'a fait passer à la feuille suivante avec la première ligne de son texte. Les pieds de
    // page, sous la marge du bas, ne comptent pas. Le sommaire ne nomme que ce que le document
    // écrit : un titre qu'on ne lit pas sur sa page n'a pas de page.
    const Chapitre& c = chapitres_[i];
    const QList<page::Feuille>& feuilles = page_.document().feuilles;
    // On the marked sheet the scan starts at the stored operation; on later sheets it starts at 0.
    for (int f = c.feuille - 1; f < feuilles.size(); ++f)
    {
        const std::vector<page::Operation>& ops = feuilles[f].operations;
        QString lu;
        for (std::size_t k = f == c.feuille - 1 ? c.operation : 0; k < ops.size(); ++k)
        {
            const auto* t = std::get_if<page::OpTexte>(&ops[k]);
            // Text whose y lies below the bottom margin (footers) is left out of the sheet's
            // reading.
            if (t != nullptr && t->y < feuilles[f].hauteur - page_.MarginBottom)
                lu += t->texte;
        }
        // A sheet with no readable text is skipped, so a title carried to the next sheet is still
        // found. The first sheet with text decides the result.
        if (TitreCompare(lu).isEmpty())
            continue;
        if (TitreCompare(lu).contains(TitreCompare(c.titre)))
            return f + 1;
        qCWarning(journal::rapports) << "Sommaire : le titre" << c.titre << "ne s'écrit pas sur sa page"
                                     << f + 1;
        return 0;
    }
    return 0;
}

void Redaction::ecritSommaire()
{
    // Les chapitres écrits, chacun avec la page où son titre s'est posé.
    QString t = QStringLiteral("{");
    for (std::size_t i = 0; i < chapitres_.size(); ++i)
    {
        const int pageChapitre = pageDuChapitre(i);
        // Chapters whose title was not found on their page are left out of the summary.
        if (pageChapitre == 0)
            continue;
        const Chapitre& c = chapitres_[i];
        // Subtitles are italic at size 22 and indented with spaces, titles are bold at 28, giving
        // for example "Thème médical, page 7".
        t += c.sousTitre ? QStringLiteral("\\ql\\fs22{\\i       ") : QStringLiteral("\\ql\\fs28{\\b ");
        t += rtf::EchappeTexteRtf(c.titre) + QStringLiteral("}") +
             (c.sousTitre ? QStringLiteral("\\fs22") : QStringLiteral("\\fs28")) + QStringLiteral(", page ") +
             QString::number(pageChapitre) + QStringLiteral("\\par ");
    }
    if (!suivi_.siteCredits.isEmpty())
        t += QStringLiteral("\\fs18\\par\\par Site partenaire : ") + rtf::EchappeTexteRtf(suivi_.siteCredits);
    t += QStringLiteral("}");
    // Written at the sheet and height saved by reserveSommaire, after all chapters exist.
    page_.TextRTFSurFeuille(feuilleSommaire_, hautSommaire_, t);
}

void Redaction::ecritIntroduction()
{
    page_.Action(page::ActionPage::NouvelleFeuille);
    plateforme::Recordset& config = s_.donnees.CONFIGURATION;
    // A closed or empty CONFIG skips the introduction after the new sheet is already open, and no
    // chapter is noted.
    if (!config.estOuvert() || config.RecordCount() == 0)
    {
        qCWarning(journal::rapports)
            << "Interprétation : la table CONFIG n'a pas de ligne, introduction omise";
        return;
    }
    config.MoveFirst();
    // Le sommaire la nomme par le titre que son texte porte en tête.
    const QString texte = marque(config.Fields(QStringLiteral("Credit")).toString());
    QString titre;
    // Segment texts accumulate paragraph by paragraph until the first one that is not blank.
    // Leading blank paragraphs add only whitespace, which trimmed() removes.
    for (const rtf::Paragraphe& paragraphe : rtf::LisRtf(texte).paragraphes)
    {
        for (const rtf::Segment& segment : paragraphe.segments)
            titre += segment.texte;
        if (!titre.trimmed().isEmpty())
            break;
    }
    noteChapitre(titre.trimmed());
    page_.TextRTF(texte);
}

FinInterpretation Interpretation(page::ControlePage& planche, SourcesInterpretation sources,
                                 const ChoixChapitres& choix, SuiviInterpretation& suivi)
{
    // A fresh Redaction per call, so chapter marks and the summary position never carry over
    // between reports.
    Redaction redaction(planche, sources, choix, suivi);
    return redaction.ecrit();
}

} // namespace rapports
