#include "chart/astres/DessinAstres.h"
#include "chart/calendrier/PagesCalendrier.h"
#include "chart/lisibilite_essai.h"
#include "chart/test_theme_essai.h"
#include "platform/page/Peintre.h"
#include "shared/Panneaux.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace
{

// Une naissance tirée au sort : sexe, date et heure, noms (parfois très longs).
struct Naissance
{
    QString nom;
    QString prenom;
    bool homme = true;
    ValeurDate date;
};

// Naissances des mois intercalaires (quatrième de 2020, deuxième de 2023, sixième de 2017,
// neuvième de 2014, huitième de 1995, cinquième de 1990).
const ValeurDate kMoisIntercalaires[] = {
    ValeurDate::depuis(2020, 5, 23),  ValeurDate::depuis(2023, 3, 22), ValeurDate::depuis(2017, 7, 23),
    ValeurDate::depuis(2014, 10, 24), ValeurDate::depuis(1995, 9, 25), ValeurDate::depuis(1990, 6, 23),
};

const QString kNomLong = QStringLiteral("Montmorency-Laval de Saint-Exupéry d'Hautefort-Lévis");
const QString kPrenomLong = QStringLiteral("Marie-Bérangère Philomène Maximilienne Éléonore");

Naissance TireNaissance(std::mt19937& alea, int rang)
{
    Naissance n;
    n.homme = alea() % 2 == 0;
    const int heure = static_cast<int>(alea() % 24);
    const int minute = static_cast<int>(alea() % 60);
    if (rang % 10 == 3)
    {
        const ValeurDate debut = kMoisIntercalaires[alea() % std::size(kMoisIntercalaires)];
        n.date = debut.plusJours(alea() % 28).plusMinutes(heure * 60 + minute);
    }
    else
    {
        n.date = ValeurDate::depuis(1920, 1, 1).plusJours(alea() % 40000).plusMinutes(heure * 60 + minute);
    }
    n.nom = rang % 7 == 0 ? kNomLong : QStringLiteral("Nom%1").arg(rang);
    n.prenom = rang % 5 == 0 ? kPrenomLong : QStringLiteral("Prénom%1").arg(rang);
    if (rang == 11)
        n.nom = kNomLong.repeated(6);
    return n;
}

// Les titres de palais (en gras, en tête de case) qui touchent un autre texte de leur ligne :
// chaque titre garde au moins un point de blanc (20 twips) de chaque côté. Un texte collé au titre
// se lit avec lui dans le PDF comme un seul mot, que le contrôle des mots ne voit pas.
QStringList TitresPalaisSerres(const page::Feuille& f, const Tableau<QString, 12>& noms, const QString& quoi)
{
    QStringList titres;
    for (int k = 1; k <= 12; ++k)
        titres << noms(k).trimmed();
    // Les marques de barre (« B/N », « B/C ») comprises : elles glissent le long de la frontière
    // du palais, jamais contre un titre.
    std::vector<const page::OpTexte*> textes;
    for (const page::Operation& op : f.operations)
        if (const auto* t = std::get_if<page::OpTexte>(&op);
            t && t->angle == 0 && !t->texte.trimmed().isEmpty())
            textes.push_back(t);
    QStringList trouves;
    for (const page::OpTexte* titre : textes)
    {
        if (!titre->police.gras || !titres.contains(titre->texte.trimmed()))
            continue;
        const QRectF a = page::BoiteTexte(*titre);
        for (const page::OpTexte* autre : textes)
        {
            const QRectF b = page::BoiteTexte(*autre);
            const double enTravers = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            const double blanc = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
            if (autre != titre && enTravers > std::min(a.height(), b.height()) / 4 && blanc < 20)
                trouves << QStringLiteral("%1 : le titre « %2 » touche « %3 »")
                               .arg(quoi, titre->texte, autre->texte);
        }
    }
    return trouves;
}

class Lisibilite : public ::testing::Test, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        const Resultat<void> pret = prepare();
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        // Des centaines de fiches récrites : la base d'essai n'attend pas le disque à chacune.
        ASSERT_TRUE(donnees.personnes.execute(QStringLiteral("PRAGMA synchronous = OFF")).ok());
    }

    // La personne de la liste devient celle de la naissance.
    void choisit(const Naissance& n)
    {
        plateforme::Recordset& p = donnees.PERSONNE;
        p.Edit();
        p.setField(QStringLiteral("Nom"), n.nom);
        p.setField(QStringLiteral("Prenom"), n.prenom);
        p.setField(QStringLiteral("sexe"), n.homme ? QStringLiteral("M") : QStringLiteral("F"));
        const ValeurDate::Parties d = n.date.parties();
        p.setField(QStringLiteral("Date"), QStringLiteral("%1-%2-%3")
                                               .arg(d.annee)
                                               .arg(d.mois, 2, 10, QLatin1Char('0'))
                                               .arg(d.jour, 2, 10, QLatin1Char('0')));
        p.setField(QStringLiteral("heure"), n.date.formatHHmm());
        ASSERT_TRUE(p.Update().ok());
        ctx.lieux.DateNaissanceCorrigee = n.date;
        ctx.panneauNaissance.TexteDateCorrigee = n.date.formatJJMMAAAAHHmm();
        ctx.modes.DecennieFixee = false;
    }

    void dresseEtGarde()
    {
        const Resultat<theme::AffichageTheme> r = dresseAvecAstres();
        ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
        for (const page::Feuille& f : page.document().feuilles)
            recueil.feuilles.append(f);
    }

    // Les traits (des couples d'astres surtout) qui barrent les textes du centre des thèmes.
    QStringList traitsSurLeCentre()
    {
        const QRectF centre = theme::ZoneCentreTheme(page, ctx.palais.CoordPortails);
        QStringList trouves;
        for (int i = 0; i < recueil.feuilles.size(); ++i)
            trouves << lisibilite::DefautsTraits(recueil.feuilles[i], i + 1, centre);
        return trouves;
    }

    // Écrit les feuilles recueillies dans un PDF, relit ses mots et rend tous les défauts.
    QStringList defauts()
    {
        QStringList trouves;
        for (int i = 0; i < recueil.feuilles.size(); ++i)
            trouves << lisibilite::DefautsImages(recueil.feuilles[i], i + 1);
        const QString chemin = dossier.fichier(QStringLiteral("Recueil.pdf"));
        const Resultat<void> ecrit = page::EcritPdf(recueil, chemin);
        EXPECT_TRUE(ecrit.ok());
        const std::vector<lisibilite::Mot> mots = lisibilite::LisMots(chemin);
        EXPECT_FALSE(mots.empty());
        trouves << lisibilite::DefautsMots(mots);
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PDF"))
            QFile::copy(chemin, qEnvironmentVariable("KELAN_GARDE_PDF"));
        return trouves;
    }

    static std::string Liste(const QStringList& defauts)
    {
        return defauts.mid(0, 40).join(QLatin1Char('\n')).toStdString();
    }

    page::Document recueil;
};

TEST_F(Lisibilite, ThemesDeNaissancesTireesAuSort)
{
    const int nombre = qEnvironmentVariableIntValue("KELAN_NOMBRE_THEMES") > 0
                           ? qEnvironmentVariableIntValue("KELAN_NOMBRE_THEMES")
                           : 300;
    std::mt19937 alea(20261214);
    QStringList titresSerres;
    for (int rang = 0; rang < nombre; ++rang)
    {
        SCOPED_TRACE(rang);
        const Naissance n = TireNaissance(alea, rang);
        choisit(n);
        // Le plus souvent tout est montré : portails, astres de l'année, couples, noms d'origine.
        ctx.modes.MethodePortails = rang % 4 != 1;
        ctx.modes.MethodeAstresMobiles = rang % 4 != 2;
        ctx.cases.CoupleAstre = rang % 3 != 0;
        ctx.options.Langue = rang % 2 == 0;
        ctx.options.HeuresDarinko = rang % 9 == 4;
        // Date d'étude : une heure différente à chaque thème, qui déplace les portails.
        ctx.panneauEtude.Heure = ValeurDate((alea() % 1440) / 1440.0);
        dresseEtGarde();
        if (HasFatalFailure())
            return;
        titresSerres << TitresPalaisSerres(page.document().feuilles.first(), ctx.noms.NomsPalais,
                                           QStringLiteral("thème %1").arg(rang));
    }
    const QStringList trouves = defauts() + traitsSurLeCentre() + titresSerres;
    EXPECT_TRUE(trouves.isEmpty()) << trouves.size() << " défauts\n" << Liste(trouves);
}

// Chaque thème dessiné sans puis avec ses couples : les traits ajoutés ne barrent aucun texte,
// ni les noms des palais traversés, ni ceux des deux astres qu'ils relient.
TEST_F(Lisibilite, LesTraitsDesCouplesNeBarrentAucunTexte)
{
    std::mt19937 alea(20261215);
    QStringList trouves;
    int traits = 0;
    for (int rang = 0; rang < 40; ++rang)
    {
        SCOPED_TRACE(rang);
        choisit(TireNaissance(alea, rang));
        ctx.panneauEtude.Heure = ValeurDate((alea() % 1440) / 1440.0);
        page::Feuille sansCouples;
        for (const bool couples : {false, true})
        {
            ctx.cases.CoupleAstre = couples;
            const Resultat<theme::AffichageTheme> r = dresseAvecAstres();
            ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
            ASSERT_FALSE(page.document().feuilles.isEmpty());
            const page::Feuille& feuille = page.document().feuilles.first();
            if (!couples)
                sansCouples = feuille;
            else
            {
                traits += int(std::count_if(feuille.operations.begin(), feuille.operations.end(),
                                            [](const page::Operation& op)
                                            { return std::holds_alternative<page::OpLigne>(op); }) -
                              std::count_if(sansCouples.operations.begin(), sansCouples.operations.end(),
                                            [](const page::Operation& op)
                                            { return std::holds_alternative<page::OpLigne>(op); }));
                trouves << lisibilite::DefautsTraitsAjoutes(sansCouples, feuille, rang + 1);
            }
        }
    }
    EXPECT_GT(traits, 40); // les couples se dessinent encore
    EXPECT_TRUE(trouves.isEmpty()) << trouves.size() << " défauts\n" << Liste(trouves);
}

// Une femme née à Lyon le 29/02/1984 à 23:30 (22:49 à l'heure solaire) : le titre
// « Progénitures » et celui de l'hexagramme de sa case se touchaient. Dans les deux langues des
// noms, avec et sans les heures dès minuit.
TEST_F(Lisibilite, TitresDesPalaisAPartDesHexagrammes)
{
    Naissance n;
    n.nom = QStringLiteral("Lyon");
    n.prenom = QStringLiteral("Femme");
    n.homme = false;
    n.date = ValeurDate::depuis(1984, 2, 29, 22, 49);
    QStringList trouves;
    for (const bool langue : {false, true})
        for (const bool heuresDesMinuit : {false, true})
        {
            SCOPED_TRACE(langue ? "noms d'origine" : "noms français");
            SCOPED_TRACE(heuresDesMinuit ? "heures dès minuit" : "heures chinoises");
            choisit(n);
            ctx.options.Langue = langue;
            ctx.options.HeuresDarinko = heuresDesMinuit;
            dresseEtGarde();
            if (HasFatalFailure())
                return;
            trouves << TitresPalaisSerres(
                page.document().feuilles.first(), ctx.noms.NomsPalais,
                QStringLiteral("langue %1, minuit %2").arg(langue).arg(heuresDesMinuit));
        }
    trouves << defauts();
    EXPECT_TRUE(trouves.isEmpty()) << trouves.size() << " défauts\n" << Liste(trouves);
}

TEST_F(Lisibilite, PagesDeCalendrierEtAnalyseStructurelle)
{
    std::mt19937 alea(7);
    const struct
    {
        theme::PageCalendrier genre;
        ValeurDate etude;
    } cas[] = {
        {theme::PageCalendrier::Mois, ValeurDate::depuis(2024, 3, 1)},
        {theme::PageCalendrier::Mois, ValeurDate::depuis(2023, 4, 10)},
        {theme::PageCalendrier::AnalyseStructurelle, ValeurDate::depuis(2024, 3, 1)},
        {theme::PageCalendrier::AnalyseStructurelle, ValeurDate::depuis(2020, 6, 7)},
    };
    int rang = 0;
    for (const auto& c : cas)
    {
        Naissance n = TireNaissance(alea, ++rang);
        n.nom = kNomLong;
        n.prenom = kPrenomLong;
        choisit(n);
        ctx.panneauEtude.DateCalendrier = c.etude;
        ctx.panneauEtude.Date = c.etude.dateSeule();
        theme::DemandePagesCalendrier(ctx, c.genre);
        dialogues.reponses = {plateforme::Reponse::Non};
        dresseEtGarde();
        if (HasFatalFailure())
            return;
    }
    const QStringList trouves = defauts();
    EXPECT_TRUE(trouves.isEmpty()) << trouves.size() << " défauts\n" << Liste(trouves);
}

} // namespace
