// Les règles de la page du thème, vérifiées sur les rapports écrits en PDF : interprétation (avec
// le thème médical), analyse Flash et pages de calendrier de quelques naissances.
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/lisibilite_essai.h"
#include "medical/ThemeMedical.h"
#include "platform/page/Peintre.h"
#include "reports/AnalyseFlash.h"
#include "reports/Interpretation.h"
#include "reports/rapports_essai.h"
#include "support/NaissanceEssai.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

struct Naissance
{
    const char* nom;
    bool homme;
    ValeurDate date;
};

// Une fille née le 01/06/2020 (sa Flash avait une page blanche), un homme de 1984, une femme de 1957.
const Naissance kNaissances[] = {
    {"Fille 2020", false, ValeurDate::depuis(2020, 6, 1, 8, 15)},
    {"Homme 1984", true, ValeurDate::depuis(1984, 6, 15, 10, 30)},
    {"Femme 1957", false, ValeurDate::depuis(1957, 11, 3, 22, 40)},
};

// Une ligne de la page : les morceaux de texte enregistrés qui partagent le haut de la ligne.
struct LigneEcrite
{
    QString texte;
    double y = 0;
    double taille = 0;
    bool titre = false; // des mots, tous en gras, soulignés, en italique ou d'un grand corps (14 points et
                        // plus ; numéros et ponctuation à part)
    bool souligne = false; // tout souligné : un titre de section
    double fin = 0;        // bord droit du dernier mot
    bool mots = false;     // des lettres, et non seulement des numéros ou de la ponctuation
    double bas = 0;        // bas de la ligne
};

// Les lignes d'une feuille, de haut en bas, sans le pied de page (sous la marge du bas).
std::vector<LigneEcrite> LignesFeuille(const page::Feuille& f, double basUtile)
{
    std::vector<LigneEcrite> lignes;
    for (const page::Operation& op : f.operations)
    {
        const auto* t = std::get_if<page::OpTexte>(&op);
        if (t == nullptr || t->texte.trimmed().isEmpty() || t->angle != 0 || t->y >= basUtile)
            continue;
        const bool gras =
            t->police.gras || t->police.souligne || t->police.italique || t->police.taille >= 14;
        const bool mots =
            std::any_of(t->texte.cbegin(), t->texte.cend(), [](QChar c) { return c.isLetter(); });
        auto ligne = std::find_if(lignes.begin(), lignes.end(),
                                  [t](const LigneEcrite& l) { return std::abs(l.y - t->y) < 1; });
        if (ligne == lignes.end())
            lignes.push_back({t->texte.trimmed(), t->y, t->police.taille, mots && gras, t->police.souligne,
                              t->x + t->largeur, mots, t->y + t->hauteur});
        else
        {
            ligne->texte += QLatin1Char(' ') + t->texte.trimmed();
            ligne->taille = std::max(ligne->taille, t->police.taille);
            if (mots)
                ligne->titre = (ligne->titre || !ligne->mots) && gras;
            ligne->mots = ligne->mots || mots;
            ligne->souligne = ligne->souligne && t->police.souligne;
            ligne->fin = std::max(ligne->fin, t->x + t->largeur);
            ligne->bas = std::max(ligne->bas, t->y + t->hauteur);
        }
    }
    std::sort(lignes.begin(), lignes.end(),
              [](const LigneEcrite& a, const LigneEcrite& b) { return a.y < b.y; });
    return lignes;
}

// Les défauts de mise en page d'un document : feuille blanche, feuille qui finit sur un titre
// (une ligne seule dont les mots sont tous en gras, soulignés, en italique ou d’un grand corps : le titre
// d’un tableau, d'une section, les lignes d'en-tête d'une décennie), titre vide.
QStringList DefautsLivre(const page::Document& document, const QString& quoi, bool enFlot)
{
    QStringList defauts;
    std::vector<std::vector<LigneEcrite>> feuilles;
    for (const page::Feuille& f : document.feuilles)
        feuilles.push_back(LignesFeuille(f, f.hauteur - 720));
    for (int i = 0; i < document.feuilles.size(); ++i)
    {
        const page::Feuille& f = document.feuilles[i];
        const bool image =
            std::any_of(f.operations.begin(), f.operations.end(),
                        [](const page::Operation& op) { return std::holds_alternative<page::OpImage>(op); });
        if (feuilles[i].empty() && !image)
            defauts << QStringLiteral("%1 : feuille %2 blanche").arg(quoi).arg(i + 1);
        // Une ligne juste sous une ligne qui va jusqu'à la marge de droite est la suite de son
        // paragraphe, non un titre, même toute en gras.
        double droite = 0;
        for (const LigneEcrite& l : feuilles[i])
            droite = std::max(droite, l.fin);
        // Une dernière ligne qui va elle-même jusqu'à la marge est la première d'un paragraphe en
        // grand corps qui continue sur la feuille suivante : un titre tient sur une ligne courte.
        const bool suiteDeParagraphe =
            (feuilles[i].size() > 1 && feuilles[i].end()[-2].fin > 0.8 * droite &&
             feuilles[i].back().y - feuilles[i].end()[-2].y < 1.5 * 20 * feuilles[i].back().taille) ||
            (!feuilles[i].empty() && !feuilles[i].back().souligne && feuilles[i].back().fin > 0.95 * droite);
        // La feuille suivante a commencé faute de place (elle n'aurait pas tenu trois lignes de
        // ce qui suit) : une feuille commencée exprès, à la fin d'un chapitre, ne compte pas.
        const auto fauteDePlace = [&]
        {
            const LigneEcrite& suite = feuilles[i + 1].front();
            return f.hauteur - 720 - feuilles[i].back().bas < 3 * (suite.bas - suite.y);
        };
        if (enFlot && !feuilles[i].empty() && feuilles[i].back().titre && !suiteDeParagraphe &&
            i + 1 < document.feuilles.size() && !feuilles[i + 1].empty() && fauteDePlace())
            defauts << QStringLiteral("%1 : feuille %2 finit sur le titre « %3 »")
                           .arg(quoi)
                           .arg(i + 1)
                           .arg(feuilles[i].back().texte);
    }
    // Un titre de section (souligné) suivi directement d'un autre annonce une section vide, sauf
    // les titres qui ouvrent des sous-sections. Un titre trop long pour sa ligne continue sur la
    // suivante : sa première ligne va jusqu'à la marge de droite.
    static const QStringList ouvrentDesSousSections = {QStringLiteral("Aspects des astres du palais."),
                                                       QStringLiteral("Les traits :")};
    std::vector<LigneEcrite> suite;
    for (const auto& f : feuilles)
    {
        double droite = 0;
        for (const LigneEcrite& l : f)
            droite = std::max(droite, l.fin);
        for (const LigneEcrite& l : f)
        {
            const bool prolonge = !suite.empty() && suite.back().souligne && l.souligne &&
                                  l.taille == suite.back().taille && suite.back().fin > 0.8 * droite;
            if (prolonge)
                suite.back().texte += QLatin1Char(' ') + l.texte;
            else
                suite.push_back(l);
        }
    }
    for (std::size_t i = 0; i + 1 < suite.size(); ++i)
        if (suite[i].souligne && suite[i + 1].souligne &&
            !ouvrentDesSousSections.contains(
                QString(suite[i].texte).replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ')))
            defauts << QStringLiteral("%1 : titre « %2 » sans rien sous lui avant « %3 »")
                           .arg(quoi, suite[i].texte, suite[i + 1].texte);
    return defauts;
}

// Les titres vides : un titre des commentaires d'astres suivi d'autre chose qu'un astre ; un astre
// index de la Flash sans rien sous son titre et son secteur.
QStringList TitresVides(const QString& texteRelu, const QString& quoi)
{
    QStringList defauts;
    static const QRegularExpression vide(
        QStringLiteral("Commentaires détaillés des astres \\w+ (?!Description astre)(.{0,40})"));
    for (auto it = vide.globalMatch(texteRelu); it.hasNext();)
        defauts << quoi + QStringLiteral(" : titre vide avant « ") + it.next().captured(1) +
                       QStringLiteral(" »");
    static const QString titresIndex = QStringLiteral(
        "(Le Secteur de l'année\\.|Secteur de vigilance de l'année\\.|Les finances cette année|"
        "Déplacements, relations avec l'étranger ou le changement\\.|Obstacles \\(violences\\) probables\\.|"
        "Chagrins, Maladies\\.|Soucis\\.|Soucis, tristesse\\.)");
    static const QRegularExpression indexVide(titresIndex + QStringLiteral(" (\\S+ ){0,2}(?=") + titresIndex +
                                              QStringLiteral("|ASPECTS DU MOIS)"));
    for (auto it = indexVide.globalMatch(texteRelu); it.hasNext();)
        defauts << quoi + QStringLiteral(" : astre index sans texte « ") + it.next().captured(0) +
                       QStringLiteral(" »");
    return defauts;
}

// Les tableaux réduits à leur en-tête : les lignes d'un tableau sont des rectangles au trait de
// la grille, bord à bord ; un en-tête sans ligne sous lui reste seul.
QStringList TableauxSansLigne(const page::Document& document, const QString& quoi)
{
    QStringList defauts;
    for (int i = 0; i < document.feuilles.size(); ++i)
    {
        std::vector<std::pair<double, double>> rangees; // haut et bas de chaque rangée
        for (const page::Operation& op : document.feuilles[i].operations)
        {
            const auto* r = std::get_if<page::OpRectangle>(&op);
            if (r == nullptr || r->stylo.couleur != 0x404040 || r->stylo.largeur != 10)
                continue;
            if (rangees.empty() || rangees.back().first != r->y1)
                rangees.emplace_back(r->y1, r->y2);
        }
        for (std::size_t k = 0; k < rangees.size(); ++k)
        {
            const bool accrocheeAvant = k > 0 && rangees[k - 1].second == rangees[k].first;
            const bool accrocheeApres = k + 1 < rangees.size() && rangees[k + 1].first == rangees[k].second;
            if (!accrocheeAvant && !accrocheeApres)
                defauts << QStringLiteral("%1 : feuille %2, tableau sans ligne").arg(quoi).arg(i + 1);
        }
    }
    return defauts;
}

// Le titre et l'auteur dans les propriétés du PDF (dictionnaire et métadonnées XMP).
QStringList DefautsProprietes(const QString& chemin, const QString& quoi)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), chemin});
    pdfinfo.waitForFinished(30000);
    const QString meta = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    pdfinfo.start(QStringLiteral("pdfinfo"), {chemin});
    pdfinfo.waitForFinished(30000);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QStringList defauts;
    static const QRegularExpression titre(QStringLiteral("^Title: +\\S"),
                                          QRegularExpression::MultilineOption);
    if (!info.contains(titre))
        defauts << quoi + QStringLiteral(" : PDF sans titre");
    if (!meta.contains(
            QRegularExpression(QStringLiteral("<dc:creator>\\s*<rdf:Seq>\\s*<rdf:li>Kelan</rdf:li>"))))
        defauts << quoi + QStringLiteral(" : PDF sans auteur");
    return defauts;
}

// La table des matières de l'interprétation écrite : chaque ligne « titre, page n » nomme un titre
// qui se lit sur la page n, et il y en a une par chapitre écrit.
QStringList DefautsSommaire(const QString& chemin, const QString& quoi)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
    pdftotext.waitForFinished(120000);
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    for (QString& p : pages)
        p = p.simplified();
    QStringList defauts;
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [](const QString& p) { return p.startsWith(QLatin1String("Sommaire ")); });
    const qsizetype sommaire = page == pages.end() ? -1 : page - pages.begin();
    if (sommaire < 0)
        return {quoi + QStringLiteral(" : pas de sommaire")};
    static const QRegularExpression ligne(QStringLiteral("(?:^Sommaire |\\d )(.+?), page (\\d+)(?= |$)"));
    int lignes = 0;
    for (auto it = ligne.globalMatch(pages[sommaire]); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        ++lignes;
        const QString titre = m.captured(1).trimmed();
        const int numero = m.captured(2).toInt();
        if (numero <= sommaire + 1 || numero > pages.size() ||
            !pages[numero - 1].contains(titre, Qt::CaseInsensitive))
            defauts << QStringLiteral("%1 : le sommaire donne « %2 » page %3").arg(quoi, titre).arg(numero);
    }
    if (lignes < 8)
        defauts << QStringLiteral("%1 : sommaire de %2 lignes").arg(quoi).arg(lignes);
    return defauts;
}

class LisibiliteRapports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto pret = PrepareRapports(p);
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        reference = std::move(pret).valeur();
        p.ctx.panneauEtude.DateEtudeCorrigee = ValeurDate::depuis(2024, 3, 1, 12, 0);
    }

    void choisit(const Naissance& n)
    {
        p.ctx.modes.MethodeAstresMobiles = true;
        p.ctx.modes.MethodePortails = true;
        const auto dresse = DresseNaissance(p, {n.homme, n.date});
        ASSERT_TRUE(dresse.ok()) << dresse.erreur().detail.toStdString();
    }

    void interpretation()
    {
        composition::EtatComposition etat;
        bool assistants = false;
        rapports::SuiviInterpretation suivi;
        suivi.siteCredits = QStringLiteral("https://www.ondral.fr/");
        suivi.TableauAssistantsEnCours = &assistants;
        suivi.themeMedical = [this](page::ControlePage& feuille)
        { medical::AffThemeMedical(feuille, p.ctx, p.donnees); };
        ASSERT_EQ(rapports::Interpretation(rapport, {p.ctx, p.donnees, reference, etat}, {}, suivi),
                  rapports::FinInterpretation::Terminee);
    }

    void flash()
    {
        composition::EtatComposition etat;
        rapports::SuiviFlash suivi;
        suivi.siteCredits = QStringLiteral("https://www.ondral.fr/");
        suivi.redessineTheme = [this](const theme::Methodes& methodes) { return p.dresse({methodes}).ok(); };
        rapports::AfficheFlash(rapport, {p.ctx, p.donnees, reference, etat}, suivi);
    }

    // Les pages de calendrier demandées, dessinées après le thème comme par la fenêtre des modules
    // et copiées en PDF ; rend le chemin de la copie.
    QString calendrier(theme::PageCalendrier genre)
    {
        const Resultat<theme::AffichageTheme> r =
            p.dresseAvecAstres(theme::DemandePagesCalendrier(p.ctx, genre));
        EXPECT_TRUE(r.ok());
        if (!r.ok())
            return QString();
        const Resultat<QString> copie = p.copieCalendrier(r.valeur());
        return copie.ok() ? copie.valeur() : QString();
    }

    // Relit le rapport écrit, ses mots et rend tous ses défauts.
    QStringList defauts(const QString& quoi)
    {
        const QString chemin = p.dossier.fichier(QStringLiteral("Rapport.pdf"));
        EXPECT_TRUE(page::EcritPdf(rapport.document(), chemin).ok());
        return defauts(rapport.document(), chemin, quoi);
    }

    // Les défauts d'un document et de sa copie PDF. Un document `enFlot` passe d'une feuille à
    // l'autre au fil de son texte ; les pages de calendrier ont chacune leur dessin, leur mention
    // de bas de page comprise, et aucun titre n'y attend la feuille suivante.
    QStringList defauts(const page::Document& document, const QString& chemin, const QString& quoi,
                        bool enFlot = true)
    {
        QStringList trouves = DefautsLivre(document, quoi, enFlot);
        for (int i = 0; i < document.feuilles.size(); ++i)
            for (const QString& d : lisibilite::DefautsImages(document.feuilles[i], i + 1))
                trouves << quoi + QStringLiteral(" : ") + d;
        trouves << DefautsProprietes(chemin, quoi);
        const std::vector<lisibilite::Mot> mots = lisibilite::LisMots(chemin);
        EXPECT_FALSE(mots.empty());
        QStringList texte;
        for (const lisibilite::Mot& m : mots)
            texte << m.texte;
        trouves << TitresVides(texte.join(QLatin1Char(' ')), quoi);
        trouves << TableauxSansLigne(document, quoi);
        for (const QString& d : lisibilite::DefautsMots(mots))
            trouves << quoi + QStringLiteral(" : ") + d;
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
            QFile::copy(chemin, qEnvironmentVariable("KELAN_GARDE_PDF") + quoi + QStringLiteral(".pdf"));
        return trouves;
    }

    ProgrammeThemeEssai p;
    composition::ReferenceComposition reference;
    page::ControlePage rapport;
};

TEST_F(LisibiliteRapports, InterpretationsEtFlashCommeUnLivre)
{
    QStringList trouves;
    for (const Naissance& n : kNaissances)
    {
        SCOPED_TRACE(n.nom);
        choisit(n);
        interpretation();
        if (HasFatalFailure())
            return;
        trouves << defauts(QStringLiteral("Interprétation ") + QLatin1String(n.nom));
        trouves << DefautsSommaire(p.dossier.fichier(QStringLiteral("Rapport.pdf")),
                                   QStringLiteral("Interprétation ") + QLatin1String(n.nom));
        flash();
        trouves << defauts(QStringLiteral("Flash ") + QLatin1String(n.nom));
    }
    EXPECT_TRUE(trouves.isEmpty()) << trouves.size() << " défauts\n"
                                   << trouves.mid(0, 60).join(QLatin1Char('\n')).toStdString();
}

// Les pages de calendrier suivent les règles de la page du thème : la semaine, le mois, l'analyse
// structurelle pour chaque naissance, l'année pour une seule (quatorze pages).
TEST_F(LisibiliteRapports, PagesDeCalendrierCommeLeTheme)
{
    const struct
    {
        theme::PageCalendrier genre;
        const char* nom;
    } genres[] = {
        {theme::PageCalendrier::Semaine, "semaine"},
        {theme::PageCalendrier::Mois, "mois"},
        {theme::PageCalendrier::AnalyseStructurelle, "analyse structurelle"},
        {theme::PageCalendrier::Annee, "année"},
    };
    QStringList trouves;
    for (const Naissance& n : kNaissances)
    {
        SCOPED_TRACE(n.nom);
        choisit(n);
        if (HasFatalFailure())
            return;
        for (const auto& g : genres)
        {
            if (g.genre == theme::PageCalendrier::Annee && &n != &kNaissances[0])
                continue;
            const QString chemin = calendrier(g.genre);
            ASSERT_FALSE(chemin.isEmpty()) << g.nom;
            trouves << defauts(
                p.page.document(), chemin,
                QStringLiteral("Calendrier (%1) %2").arg(QLatin1String(g.nom), QLatin1String(n.nom)), false);
        }
    }
    EXPECT_TRUE(trouves.isEmpty()) << trouves.size() << " défauts\n"
                                   << trouves.mid(0, 60).join(QLatin1Char('\n')).toStdString();
}

} // namespace
