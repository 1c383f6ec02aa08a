// Les rapports lus au genre du natif, sans marque brute, et les noms d'astres avec l'article que
// leur place demande : sur les pages enregistrées de quelques naissances des deux sexes, et sur
// chaque texte de la base qui nomme un astre, dans les deux langues des noms.
#include "chart/GrillePalais.h"
#include "drawing/AidesTexte.h"
#include "medical/ThemeMedical.h"
#include "reports/AnalyseFlash.h"
#include "reports/Documents.h"
#include "reports/Interpretation.h"
#include "reports/rapports_essai.h"
#include "shared/VueTheme.h"
#include "support/NaissanceEssai.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace
{

// Les formes qui désignent le natif d'un seul sexe, telles que les textes les écrivent.
const QRegularExpression kMasculin(QStringLiteral("\\b(natif|[Ii]l est né|lui-même est né)\\b"));
const QRegularExpression kFeminin(QStringLiteral("\\b(native|[Ee]lle est née)\\b"));
// Une marque qui n'a pas été résolue : genre, axe, astre. Les crochets d'une condition de
// combinaison (« [Kình Dương ou Đà La] ») sont une notation de son libellé, pas une marque.
const QRegularExpression
    kMarqueBrute(QStringLiteral("\\[[^\\[\\]]*\\|[^\\[\\]]*\\]|\\||[\u27E6\u27E7]|%\\d+%"));
// Les mots après lesquels un nom d'astre demande son article (« avec le », « du », « au »).
const QSet<QString> kAppellentArticle = {
    QStringLiteral("de"),   QStringLiteral("d'"),   QStringLiteral("à"),      QStringLiteral("avec"),
    QStringLiteral("sous"), QStringLiteral("par"),  QStringLiteral("entre"),  QStringLiteral("contre"),
    QStringLiteral("sans"), QStringLiteral("pour"), QStringLiteral("sur"),    QStringLiteral("près"),
    QStringLiteral("face"), QStringLiteral("que"),  QStringLiteral("réunit"), QStringLiteral("comme"),
};

// Le mot qui finit un texte, en minuscules et apostrophe droite (« d'», « l'» gardent la leur) ;
// rien quand un signe le suit (« …qui lui fait face. » ouvre une autre phrase).
QString DernierMot(QString texte)
{
    texte.replace(QChar(0x2019), u'\'');
    static const QRegularExpression mot(QStringLiteral("([\\p{L}']+)\\s*$"));
    const QRegularExpressionMatch m = mot.match(texte);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

struct Morceau
{
    QString texte;
    bool gras = false;
};

// Les morceaux de texte de toutes les feuilles, dans l'ordre où la page les a posés.
QList<Morceau> Morceaux(const page::ControlePage& page)
{
    QList<Morceau> morceaux;
    for (const page::Feuille& f : page.document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                morceaux.append({t->texte, t->police.gras});
    return morceaux;
}

// Ce qu'une suite de morceaux montre de fautif pour un natif de ce sexe.
QStringList Fautes(const QList<Morceau>& morceaux, bool homme, const QSet<QString>& nomsAstres,
                   const QString& rapport)
{
    QStringList fautes;
    QString ligne;
    for (qsizetype i = 0; i < morceaux.size(); ++i)
    {
        const Morceau& m = morceaux[i];
        const auto faute = [&](const QString& quoi)
        {
            const QString avant = i > 0 ? morceaux[i - 1].texte.right(40) : QString();
            fautes << rapport + QStringLiteral(" : ") + quoi + QStringLiteral(" : « ") + avant + u'|' +
                          m.texte + QStringLiteral(" »");
        };
        if (m.texte.contains(kMarqueBrute))
            faute(QStringLiteral("marque brute"));
        if (m.texte.contains(homme ? kFeminin : kMasculin))
            faute(homme ? QStringLiteral("forme féminine pour un homme")
                        : QStringLiteral("forme masculine pour une femme"));
        if (m.gras && nomsAstres.contains(m.texte.trimmed()) && i > 0 &&
            kAppellentArticle.contains(DernierMot(morceaux[i - 1].texte)))
            faute(QStringLiteral("nom d'astre sans article"));
    }
    return fautes;
}

struct GenreEtArticles : ::testing::Test
{
    void SetUp() override
    {
        auto pret = PrepareRapports(p);
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        reference = std::move(pret).valeur();
        const Resultat<void> serie = PrepareSerieDeThemes(p);
        ASSERT_TRUE(serie.ok()) << serie.erreur().detail.toStdString();
    }

    void dresse(const NaissanceEssai& n)
    {
        p.ctx.modes.MethodeAstresMobiles = true;
        p.ctx.modes.MethodePortails = true;
        theme::InitGrillePalais(p.ctx.theme, 1);
        const auto dresse = DresseNaissance(p, n);
        ASSERT_TRUE(dresse.ok() && dresse.valeur().dessine);
    }

    QSet<QString> nomsAstres() const
    {
        QSet<QString> noms;
        for (int n = 1; n <= TablesAstres::kNombre; ++n)
            noms << p.ctx.astres.NomsFrancaisAstres(n) << p.ctx.astres.NomsChinoisAstres(n);
        return noms;
    }

    // L'interprétation entière (uranologie à part), la Flash et le thème médical de la naissance.
    QStringList fautesDesRapports(bool homme)
    {
        QStringList fautes;
        {
            page::ControlePage page;
            rapports::SuiviInterpretation suivi;
            bool assistants = false;
            suivi.progression = [](int) {};
            suivi.themeMedical = [this](page::ControlePage& feuille)
            { medical::AffThemeMedical(feuille, p.ctx, p.donnees); };
            suivi.TableauAssistantsEnCours = &assistants;
            rapports::ChoixChapitres choix;
            choix[rapports::ChoixChapitres::kUranologie] = false;
            EXPECT_EQ(rapports::Interpretation(page, {p.ctx, p.donnees, reference, etat}, choix, suivi),
                      rapports::FinInterpretation::Terminee);
            fautes << Fautes(Morceaux(page), homme, nomsAstres(), QStringLiteral("Interprétation"));
        }
        {
            page::ControlePage page;
            rapports::SuiviFlash suivi;
            rapports::AfficheFlash(page, {p.ctx, p.donnees, reference, etat}, suivi);
            fautes << Fautes(Morceaux(page), homme, nomsAstres(), QStringLiteral("Flash"));
        }
        {
            page::ControlePage page;
            rapports::EcritThemeMedicalComplet(page, p.ctx, p.donnees);
            fautes << Fautes(Morceaux(page), homme, nomsAstres(), QStringLiteral("Thème médical"));
        }
        return fautes;
    }

    ProgrammeThemeEssai p;
    composition::ReferenceComposition reference;
    composition::EtatComposition etat;
};

} // namespace

// Deux femmes et deux hommes, les noms en français pour l'un, en vietnamien pour l'autre : aucune
// forme de l'autre sexe sur le natif, aucune marque brute, aucun nom d'astre en gras nu après
// « de », « à », « avec »…
TEST_F(GenreEtArticles, ChaqueRapportParleDuNatifASonGenre)
{
    const struct
    {
        NaissanceEssai naissance;
        bool langue;
    } cas[] = {
        {{false, ValeurDate::depuis(1984, 2, 29, 23, 30)}, false},
        {{true, ValeurDate::depuis(1962, 9, 3, 6, 15)}, false},
        {{false, ValeurDate::depuis(1999, 12, 21, 14, 5)}, true},
        {{true, ValeurDate::depuis(2011, 5, 8, 2, 40)}, true},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.naissance.date.formatJJMMAAAAHHmm().toStdString() +
                     (c.naissance.homme ? " homme" : " femme"));
        p.ctx.options.Langue = c.langue;
        dresse(c.naissance);
        if (HasFatalFailure())
            return;
        const QStringList fautes = fautesDesRapports(c.naissance.homme);
        EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " fautes, dont :\n"
                                      << fautes.mid(0, 30).join(u'\n').toStdString();
    }
}

// Chaque texte de la base qui nomme un astre par sa marque, résolu dans les deux langues : plus de
// marque, et chaque nom en gras a son article là où le français le demande.
TEST_F(GenreEtArticles, ChaqueNomMarqueDesTextesPrendSonArticle)
{
    const QSet<QString> nomsListes = {QStringLiteral("AssistantsAttitresPrivilegies"),
                                      QStringLiteral("AssistantsAttitres"),
                                      QStringLiteral("AssistantsCommuns"),
                                      QStringLiteral("AssistantsCollectifs"), QStringLiteral("listeAstres")};
    static const QRegularExpression marque(QStringLiteral("%\\d+%"));
    static const QRegularExpression nomGras(QStringLiteral("\\{\\\\b ([^{}]+)\\}"));
    QStringList fautes;
    int textes = 0;
    for (const char* table : {"ASPECTS", "ASTRES", "GROUPES", "SECTEUR", "ELEMENTS", "ARBRES", "CONFIG"})
    {
        auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
        ASSERT_TRUE(ouvert.ok()) << table;
        plateforme::Recordset& r = ouvert.valeur();
        for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
            for (const QString& champ : r.champs())
            {
                const QString source = r.Fields(champ).toString();
                if (nomsListes.contains(champ) || !source.contains(marque))
                    continue;
                ++textes;
                for (bool langue : {false, true})
                {
                    p.ctx.options.Langue = langue;
                    QString t = source;
                    dessin::MarqueNomsAstresRtf(p.ctx.vueTheme(), t);
                    const QString ou =
                        QStringLiteral("%1.%2 « %3 »").arg(QLatin1String(table), champ, source.left(50));
                    if (t.contains(marque))
                        fautes << ou + QStringLiteral(" : marque restée");
                    for (const QRegularExpressionMatch& m : nomGras.globalMatch(t))
                    {
                        QString avant = t.left(m.capturedStart());
                        avant.remove(QRegularExpression(QStringLiteral("\\\\[a-z]+-?\\d* ?|[{}]")));
                        if (kAppellentArticle.contains(DernierMot(avant)))
                            fautes << ou + QStringLiteral(" : « …%1%2 »").arg(avant.right(30), m.captured(1));
                        // Un nom vietnamien est le nom d'un seul astre : jamais d'article pluriel.
                        static const QSet<QString> pluriels = {QStringLiteral("les"), QStringLiteral("des"),
                                                               QStringLiteral("aux")};
                        if (langue && pluriels.contains(DernierMot(avant)))
                            fautes << ou + QStringLiteral(" : pluriel « …%1%2 »")
                                               .arg(avant.right(30), m.captured(1));
                    }
                }
            }
    }
    EXPECT_GT(textes, 100);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " fautes, dont :\n"
                                  << fautes.mid(0, 30).join(u'\n').toStdString();
}
