// Des naissances tirées au hasard (les deux sexes, 1900 à 2050), lues comme l'interprétation et
// l'analyse Flash les lisent : chaque palais par ses propres astres, chaque astre index de la
// Flash par son texte de l'année, et deux interprétations qui ne se répètent pas l'une l'autre.
#include "chart/GrillePalais.h"
#include "composition/AspectsSecteur.h"
#include "composition/Combinaisons.h"
#include "composition/ForceGroupes.h"
#include "composition/LectureAnnuelle.h"
#include "composition/LecturePalais.h"
#include "medical/ThemeMedical.h"
#include "reports/AnalyseFlash.h"
#include "reports/Interpretation.h"
#include "reports/rapports_essai.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"
#include "support/NaissanceEssai.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <bitset>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace
{

// Le programme d'essai, ses tables de référence ouvertes comme la fenêtre principale les ouvre,
// et une personne dont chaque tirage change la naissance.
struct NaissancesTirees : ::testing::Test
{
    void SetUp() override
    {
        auto pret = PrepareRapports(p);
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        reference = std::move(pret).valeur();
        const Resultat<void> serie = PrepareSerieDeThemes(p);
        ASSERT_TRUE(serie.ok()) << serie.erreur().detail.toStdString();
    }

    // Une naissance de 1900 à 2050, à une minute quelconque, d'un sexe tiré lui aussi.
    void tire(std::mt19937& alea)
    {
        const ValeurDate debut = ValeurDate::depuis(1900, 1, 1);
        const int jours = static_cast<int>(ValeurDate::depuis(2051, 1, 1).serie() - debut.serie());
        const ValeurDate date = debut.plusJours(alea() % jours).plusMinutes(alea() % 1440);
        const bool homme = alea() % 2 == 0;
        // Comme l'interprétation et la Flash redessinent le thème pour elles.
        p.ctx.modes.MethodeAstresMobiles = true;
        p.ctx.modes.MethodePortails = true;
        theme::InitGrillePalais(p.ctx.theme, 1);
        const auto dresse = DresseNaissance(p, {homme, date});
        ASSERT_TRUE(dresse.ok() && dresse.valeur().dessine);
    }

    ProgrammeThemeEssai p;
    composition::ReferenceComposition reference;
    composition::EtatComposition etat;
};

bool SansAstreMajeur(const TypePalais& palais)
{
    return palais.AstresPrimaires(1) == 0 && palais.AstresPrimaires(2) == 0;
}

// Une règle de secteur qui ne nomme aucun astre : elle convient à tout palais.
bool ConvientATout(const composition::LigneAspect& regle)
{
    return !regle.combinaison.contains(QLatin1Char('A'));
}

// Ce qu'un texte affirme d'un palais vide d'astre majeur.
bool DitLePalaisVide(const QString& texte)
{
    static const QRegularExpression vide(
        QStringLiteral("sans (astre|étoile) (majeur|primaire|majeure)|(n'a|n''a) pas d'astre majeur|vide "
                       "d'astre"),
        QRegularExpression::CaseInsensitiveOption);
    return texte.contains(vide);
}

bool Natal(const Contexte& ctx, int astre, int q);

const QString kEmprunt =
    QStringLiteral("Le palais n'a pas d'astre majeur : il se lit par ceux du palais opposé.");

TEST_F(NaissancesTirees, ChaquePalaisEstLuParSesPropresAstres)
{
    QHash<int, const composition::LigneAspect*> reglesSecteur;
    for (const composition::LigneAspect& l : reference.aspects)
        if (l.TypeAspect == 1 || l.TypeAspect == 2)
            reglesSecteur.insert(l.numaspect * 10 + l.TypeAspect, &l);

    std::mt19937 alea(20261215);
    int lectures = 0;
    int partout = 0;
    QStringList fautes;
    std::map<QString, int> sansTexte; // « astre 9, secteur 4 » → nombre de Flash
    const int naissances = 200;
    for (int rang = 0; rang < naissances; ++rang)
    {
        SCOPED_TRACE(rang);
        tire(alea);
        if (HasFatalFailure())
            return;
        const QString qui =
            p.ctx.panneauNaissance.TexteDateCorrigee +
            (p.ctx.panneauNaissance.Homme ? QStringLiteral(" homme") : QStringLiteral(" femme"));
        for (int P = 1; P <= 12; ++P)
        {
            const int n = rapports::SecteurPalais(P, p.ctx.theme.NumPalaisDestin);
            const TypePalais& palais = p.ctx.palais.TabPalais(P);
            const bool vide = SansAstreMajeur(palais);
            const QString texte = composition::RedigeAspectsSecteur(p.ctx.vueTheme(), reference, etat, n, P);
            const QString ici = qui + QStringLiteral(", palais %1 (secteur %2)").arg(P).arg(n);
            if (texte.contains(kEmprunt) && !vide)
                fautes << ici + QStringLiteral(
                                    " : la phrase d'emprunt sous un palais qui a ses astres majeurs");
            for (QStringView numero : QStringTokenizer(etat.AspectsRetenus, u',', Qt::SkipEmptyParts))
            {
                const int num = numero.toInt();
                for (int sorte : {1, 2})
                {
                    const composition::LigneAspect* regle = reglesSecteur.value(num * 10 + sorte);
                    if (regle == nullptr || !regle->combinaison.startsWith(QStringLiteral("S%1,").arg(n)))
                        continue;
                    if (DitLePalaisVide(regle->Description) && !vide)
                        fautes << ici + QStringLiteral(" : le texte %1 dit le palais vide d'astre majeur")
                                            .arg(num);
                    if (sorte != 1)
                        continue;
                    ++lectures;
                    if (ConvientATout(*regle))
                    {
                        ++partout;
                        if (!vide)
                            fautes << ici + QStringLiteral(
                                                " : la règle de tout palais (%1) pour un palais qui a "
                                                "ses astres majeurs")
                                                .arg(num);
                    }
                    // Un texte d'astres majeurs sous un palais vide se lit par emprunt, et le dit.
                    else if (vide && !texte.contains(kEmprunt))
                        fautes << ici +
                                      QStringLiteral(" : le texte %1 nomme des astres majeurs que le palais "
                                                     "n'a pas, sans dire l'emprunt")
                                          .arg(num);
                }
            }
        }
        // Les astres index de la Flash, chacun lu par le texte de l'année dans le secteur de sa copie.
        for (int astre : rapports::kAstresIndex)
        {
            const int mobile = rapports::PalaisCopieMobile(p.ctx.palais, astre);
            if (mobile == 0)
                continue;
            const int S = rapports::SecteurPalais(mobile, p.ctx.theme.NumPalaisDestin);
            if (composition::LectureAnnuelle(p.ctx.vueTheme(), reference, etat, astre).isEmpty())
                ++sansTexte[QStringLiteral("astre %1 (%2), secteur %3")
                                .arg(astre)
                                .arg(p.ctx.astres.NomsFrancaisAstres(astre))
                                .arg(S)];
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " lectures contredites :\n"
                                  << fautes.mid(0, 30).join(u'\n').toStdString();
    ASSERT_GT(lectures, 0);
    const double part = 100.0 * partout / lectures;
    std::cout << "Règle de tout palais : " << partout << " lectures sur " << lectures << " (" << part
              << " %)\n";
    EXPECT_LE(part, 5.0);
    QStringList manquants;
    for (const auto& [astre, fois] : sansTexte)
        manquants << astre + QStringLiteral(" : %1 Flash").arg(fois);
    EXPECT_TRUE(manquants.isEmpty()) << "Astres index sans texte :\n" << manquants.join(u'\n').toStdString();
}

// Une condition qui ne peut jamais valoir est une phrase fausse : un compagnon que la condition
// d'une signification ou d'une fiche cherche dans le palais (ou en face, autour, à côté) doit pouvoir
// s'y tenir quand l'astre du texte est là. Mille naissances tirées disent ce qui se rencontre (la
// Vertu Lunaire ne rencontre jamais le Tigre Blanc, ni un Sceau l'autre).
TEST_F(NaissancesTirees, LesConditionsNeCherchentQueDesCompagnonsPossibles)
{
    using texte::Condition;
    constexpr int kAstres = TablesAstres::kNombre;
    // vus[portée][a] : les astres natals qu'on a vus dans cette portée autour du palais de l'astre a.
    std::array<std::vector<std::bitset<kAstres + 1>>, 4> vus;
    for (auto& v : vus)
        v.resize(kAstres + 1);
    std::mt19937 alea(19700101);
    for (int rang = 0; rang < 1000; ++rang)
    {
        tire(alea);
        if (HasFatalFailure())
            return;
        std::array<QList<int>, 13> natals;
        for (int P = 1; P <= 12; ++P)
            for (int n = 1; n <= kAstres; ++n)
                if (Natal(p.ctx, n, P))
                    natals[P] << n;
        for (int P = 1; P <= 12; ++P)
        {
            const std::array<QList<int>, 4> portees = {
                QList<int>{P}, QList<int>{(P + 5) % 12 + 1},
                QList<int>{P, (P + 5) % 12 + 1, (P + 3) % 12 + 1, (P + 7) % 12 + 1},
                QList<int>{P % 12 + 1, (P + 10) % 12 + 1}};
            for (int a : natals[P])
                for (std::size_t k = 0; k < portees.size(); ++k)
                    for (int q : portees[k])
                        for (int c : natals[q])
                            vus[k][a].set(c);
        }
    }
    const auto portee = [](Condition::Sorte s) { return static_cast<std::size_t>(s); };
    QStringList fautes;
    const auto juge = [&](const QString& source, const QList<int>& siens, const QString& texte)
    {
        const texte::TexteLecture lu = texte::AnalyseLecture(texte);
        for (const texte::Phrase& ph : lu.phrases)
        {
            QVector<Condition> conditions = ph.conditions;
            for (const texte::Morceau& m : ph.morceaux)
                conditions += m.conditions;
            for (const Condition& c : conditions)
            {
                if (!c.porteSurAstres() || c.nie)
                    continue;
                for (int n : c.astres)
                    if (std::none_of(siens.cbegin(), siens.cend(),
                                     [&](int a)
                                     { return a >= 1 && a <= kAstres && vus[portee(c.sorte)][a].test(n); }))
                        fautes << QStringLiteral("%1 : %2 jamais vu là où sa condition le cherche")
                                      .arg(source, p.ctx.astres.NomsFrancaisAstres(n));
            }
        }
    };
    for (const composition::LigneAspect& regle : reference.aspects)
        if (regle.TypeAspect == 2)
            juge(QString::number(regle.numaspect), lecture_essai::AstresDe(regle.combinaison),
                 regle.Description);
    for (int n = 1; n <= kAstres; ++n)
        for (const QString* t : {&reference.astres(n).Decription, &reference.astres(n).DescMeta})
            juge(QStringLiteral("fiche %1").arg(n), {n}, *t);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " conditions impossibles :\n"
                                  << fautes.join(u'\n').toStdString();
}

// Les phrases d'un document telles que le lecteur les lit : les lignes de chaque feuille mises
// bout à bout, un paragraphe finissant sur une ligne qui s'arrête avant la marge de droite (un
// titre est ainsi une phrase à lui seul), puis chaque paragraphe coupé à sa ponctuation finale.
QStringList Phrases(const page::ControlePage& page)
{
    const double droite = page.PageWidth() - page.MarginRight;
    const double largeur = droite - page.MarginLeft;
    QStringList paragraphes;
    QString courant;
    for (const page::Feuille& f : page.document().feuilles)
    {
        double y = -1;
        double finLigne = 0;
        const auto finitLigne = [&]
        {
            if (y >= 0 && finLigne < droite - 0.2 * largeur)
            {
                paragraphes << courant;
                courant.clear();
            }
        };
        for (const page::Operation& op : f.operations)
        {
            const auto* t = std::get_if<page::OpTexte>(&op);
            if (t == nullptr)
                continue;
            if (t->y != y)
            {
                finitLigne();
                y = t->y;
                finLigne = 0;
            }
            courant += t->texte + u' ';
            finLigne = std::max(finLigne, t->x + t->largeur);
        }
        finitLigne();
    }
    paragraphes << courant;
    static const QRegularExpression fin(QStringLiteral("(?<=[.!?…])\\s+"));
    static const QRegularExpression lettre(QStringLiteral("\\p{L}"));
    QStringList phrases;
    for (const QString& paragraphe : paragraphes)
        for (const QString& ph : paragraphe.simplified().split(fin, Qt::SkipEmptyParts))
            if (ph.contains(lettre))
                phrases << ph.trimmed();
    return phrases;
}

// L'interprétation d'une naissance tirée, écrite comme l'utilisateur la reçoit (toutes les cases, thème
// médical compris, l'uranologie de l'année d'étude à part), en phrases.
QStringList InterpretationEcrite(NaissancesTirees& essai, std::mt19937& alea)
{
    essai.tire(alea);
    if (::testing::Test::HasFatalFailure())
        return {};
    page::ControlePage page;
    rapports::SuiviInterpretation suivi;
    bool assistants = false;
    suivi.siteCredits = QStringLiteral("https://exemple.org/partenaire");
    suivi.progression = [](int) {};
    suivi.themeMedical = [&essai](page::ControlePage& feuille)
    { medical::AffThemeMedical(feuille, essai.p.ctx, essai.p.donnees); };
    suivi.TableauAssistantsEnCours = &assistants;
    rapports::ChoixChapitres choix;
    choix[rapports::ChoixChapitres::kUranologie] = false;
    EXPECT_EQ(rapports::Interpretation(page, {essai.p.ctx, essai.p.donnees, essai.reference, essai.etat},
                                       choix, suivi),
              rapports::FinInterpretation::Terminee);
    return Phrases(page);
}

// Dix paires de naissances tirées : une phrase lue dans l'interprétation de l'une ne se retrouve dans
// celle de l'autre que pour 45 % du document en moyenne, cadre fixe compris. Les fiches générales des
// quatorze astres primaires, que tout thème porte, les définitions des secteurs et les titres en font
// déjà le tiers ; le reste tient aux astres que les deux thèmes logent dans les mêmes secteurs. Une paire
// seule n'en dit pas assez : deux naissances dont le Destin tombe au même palais se ressemblent plus que
// d'autres, d'où la moyenne, et un plafond pour la pire paire. Un modèle de texte qui reviendrait d'une
// naissance à l'autre ferait passer l'un ou l'autre seuil.
TEST_F(NaissancesTirees, DeuxInterpretationsNeSeRepetentPas)
{
    std::mt19937 alea(19840615);
    constexpr int kPaires = 10;
    double somme = 0;
    double pire = 0;
    std::map<QString, int> communesDeLaPire;
    for (int paire = 0; paire < kPaires; ++paire)
    {
        const QStringList documents[2] = {InterpretationEcrite(*this, alea),
                                          InterpretationEcrite(*this, alea)};
        if (HasFailure())
            return;
        ASSERT_GT(documents[0].size(), 100);
        ASSERT_GT(documents[1].size(), 100);
        // Part des phrases différentes de chaque document qu'on lit aussi dans l'autre : un titre
        // répété à chaque palais compte une fois, comme une phrase que le lecteur a déjà lue.
        const QSet<QString> ensembles[2] = {QSet<QString>(documents[0].cbegin(), documents[0].cend()),
                                            QSet<QString>(documents[1].cbegin(), documents[1].cend())};
        QSet<QString> communes = ensembles[0];
        communes.intersect(ensembles[1]);
        double part = 0;
        for (const QSet<QString>& e : ensembles)
            part = std::max(part, 100.0 * communes.size() / e.size());
        std::cout << "Paire " << paire + 1 << " : " << communes.size() << " phrases en commun, " << part
                  << " %\n";
        somme += part;
        if (part > pire)
        {
            pire = part;
            communesDeLaPire.clear();
            for (const QString& ph : documents[0])
                if (communes.contains(ph))
                    ++communesDeLaPire[ph];
        }
    }
    // Pour juger d'un échec : les textes partagés par la pire paire (douze mots et plus), du plus
    // long au plus court ; KELAN_PHRASES_COMMUNES=1 les montre toutes.
    QStringList textes;
    for (const auto& [ph, fois] : communesDeLaPire)
    {
        if (ph.count(u' ') >= 11)
            textes << ph;
        if (qEnvironmentVariableIsSet("KELAN_PHRASES_COMMUNES"))
            std::cerr << "COMMUN " << fois << " | " << ph.toStdString() << "\n";
    }
    std::sort(textes.begin(), textes.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const double moyenne = somme / kPaires;
    std::cout << "Phrases en commun : " << moyenne << " % en moyenne, " << pire << " % pour la pire paire\n";
    const std::string preuve = "Les textes communs les plus longs de la pire paire :\n" +
                               textes.mid(0, 25).join(u'\n').toStdString();
    EXPECT_LE(moyenne, 45.0) << preuve;
    EXPECT_LE(pire, 55.0) << preuve;
}

// ---- Une lecture par palais, la même pour tous les rapports ----

using namespace lecture_essai;
using texte::Condition;

// Les deux dates d'étude de chaque naissance tirée.
const std::pair<const char*, std::array<int, 3>> kDatesEtude[] = {{"01/03/2024", {2024, 3, 1}},
                                                                  {"15/12/2026", {2026, 12, 15}}};

void PoseDateEtude(ProgrammeThemeEssai& p, int i)
{
    const std::array<int, 3>& jma = kDatesEtude[i].second;
    p.ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(jma[0], jma[1], jma[2]);
    p.ctx.panneauEtude.Date = p.ctx.panneauEtude.DateCalendrier;
}

// L'astre natal (les barres : le palais qu'elles couvrent) se tient-il au palais q ? L'essai le juge
// lui-même, sur les colonnes du thème.
bool Natal(const Contexte& ctx, int astre, int q)
{
    if (astre == 99 || astre == 105)
    {
        const int debut = astre == 99 ? ctx.astres.PalaisBarreCoupe : ctx.astres.PalaisBarreNeant;
        return debut > 0 && (q == debut || q == debut % 12 + 1);
    }
    return AstreNatalDans(ctx, astre, q);
}

// Une lecture de période compte aussi les copies que l'année pose (Bélier, Filet, Tigre Blanc…), qui
// portent le numéro de l'astre natal.
bool CopieDeLAnnee(const Contexte& ctx, const composition::PhraseImprimee& ph, int astre, int q)
{
    return ph.periode && composition::PortePalais(ctx.palais.TabPalais(q), astre, true);
}

QList<int> PalaisDeLaPortee(Condition::Sorte sorte, int P)
{
    switch (sorte)
    {
    case Condition::Sorte::Ici:
        return {P};
    case Condition::Sorte::Face:
        return {(P + 5) % 12 + 1};
    case Condition::Sorte::Autour:
        return {P, (P + 5) % 12 + 1, (P + 3) % 12 + 1, (P + 7) % 12 + 1};
    default:
        return {P % 12 + 1, (P + 10) % 12 + 1};
    }
}

// Les fautes d'une phrase imprimée dans le palais P : une condition qui ne tient pas dans le thème, un
// astre nommé qui n'est ni cité par une condition tenue ni autour du palais, un bout de phrase qu'une
// coupe aurait laissé.
QStringList FautesDePhrase(const Contexte& ctx, const composition::PhraseImprimee& ph)
{
    QStringList fautes;
    const int P = ph.palais;
    QList<int> cites;
    for (const Condition& c : ph.conditions)
    {
        bool tient = true;
        if (c.porteSurAstres())
        {
            int presents = 0;
            for (int n : c.astres)
            {
                const QList<int> palais = PalaisDeLaPortee(c.sorte, P);
                presents +=
                    std::any_of(palais.cbegin(), palais.cend(),
                                [&](int q) { return Natal(ctx, n, q) || CopieDeLAnnee(ctx, ph, n, q); });
                if (!c.nie)
                    cites << n;
            }
            tient = c.tous ? presents == c.astres.size() : presents > 0;
        }
        else if (c.sorte == Condition::Sorte::Sexe)
            tient = c.homme == ctx.panneauNaissance.Homme;
        else if (c.sorte == Condition::Sorte::Age)
            tient = ctx.periodes.AgeSouei >= c.ageMin && ctx.periodes.AgeSouei < c.ageMax;
        else if (c.sorte == Condition::Sorte::Branche)
            tient = c.astres.contains(P);
        else
            continue; // l'éclat se juge à part
        if (tient == c.nie)
            fautes << QStringLiteral("condition qui ne tient pas : « %1 »").arg(ph.texte.left(70));
    }
    static const QRegularExpression marque(QStringLiteral("%(\\d+)%"));
    for (const QRegularExpressionMatch& m : marque.globalMatch(ph.texte))
    {
        const int n = m.captured(1).toInt();
        const QList<int> autour = PalaisDeLaPortee(Condition::Sorte::Autour, P);
        const bool present =
            std::any_of(autour.cbegin(), autour.cend(),
                        [&](int q)
                        {
                            return Natal(ctx, n, q) || CopieDeLAnnee(ctx, ph, n, q) ||
                                   (q == P && composition::PortePalais(ctx.palais.TabPalais(q), n, true));
                        });
        if (n != ph.astre && !ph.groupe && !cites.contains(n) && !present)
            fautes << QStringLiteral("%%1% nommé loin du palais : « %2 »").arg(n).arg(ph.texte.left(70));
    }
    // Une phrase entière : une capitale (ou une marque) en tête, sa ponctuation au bout, aucun signe
    // laissé seul par une coupe.
    static const QRegularExpression tete(QStringLiteral("^[\\p{Lu}\\[%«{\\d]"));
    static const QRegularExpression bout(QStringLiteral("[.!?…»)]$"));
    // (un blanc devant « ; » ou « : » est celui de la typographie française, pas un reste)
    static const QRegularExpression reste(QStringLiteral(" [,.]|[,;]\\s*[,;.]|\\(\\s*\\)|  "));
    const QString t = ph.texte.trimmed();
    if (!t.contains(tete) || !t.contains(bout) || t.contains(reste))
        fautes << QStringLiteral("phrase coupée : « %1 »").arg(t.left(90));
    return fautes;
}

// Ce qu'une section de palais imprime au plus : fiches des astres de naissance et des barres qui le
// couvrent, règles du secteur, aspects de chaque astre, combinaisons, groupes, lectures de l'année.
void EcritSectionComplete(ProgrammeThemeEssai& p, const composition::ReferenceComposition& reference,
                          composition::EtatComposition& etat, int P)
{
    const int n = rapports::SecteurPalais(P, p.ctx.theme.NumPalaisDestin);
    composition::RedigeSectionPalais(
        p.ctx.vueTheme(), reference, etat, P,
        [&]
        {
            QString t;
            for (int a = 1; a <= TablesAstres::kNombre; ++a)
                if (Natal(p.ctx, a, P))
                {
                    for (const QString* f : {&reference.astres(a).Decription, &reference.astres(a).DescMeta})
                        t += composition::LisDansPalais(p.ctx.vueTheme(), reference, etat, *f,
                                                        {composition::SourceTexte::Sorte::Fiche, a}, P);
                    t += composition::TrouveAspectsAstre(p.ctx.vueTheme(), reference, etat,
                                                         QStringLiteral("A%1").arg(a), n, P);
                }
            for (int a : theme::kAstresAnnuels)
                if (composition::PalaisCopieAnnuelle(p.ctx.vueTheme(), a) == P)
                    t += composition::LectureAnnuelle(p.ctx.vueTheme(), reference, etat, a);
            return t + composition::RedigeAspectsSecteur(p.ctx.vueTheme(), reference, etat, n, P) +
                   composition::EvalueCombinaisons(p.ctx.vueTheme(), reference, etat, n, P) +
                   composition::RedigeForceGroupes(p.ctx.vueTheme(), reference, etat, n, P);
        });
}

// Deux cents naissances, deux dates d'étude chacune, chaque palais lu en entier : jamais les deux côtés
// d'une question dans un palais (pour la vie, ni pour la période), aucune phrase dont les conditions ne
// tiennent pas ou qui nomme un astre absent, aucun bout de phrase laissé par une coupe.
TEST_F(NaissancesTirees, ChaquePalaisNeDitQuUneChose)
{
    std::mt19937 alea(15122026);
    QStringList fautes;
    int phrases = 0;
    int conditionnelles = 0;
    for (int rang = 0; rang < 200; ++rang)
    {
        SCOPED_TRACE(rang);
        const std::uint32_t graine = alea();
        for (int date = 0; date < 2; ++date)
        {
            PoseDateEtude(p, date);
            std::mt19937 meme(graine); // la même naissance aux deux dates
            tire(meme);
            if (HasFatalFailure())
                return;
            const QString qui = p.ctx.panneauNaissance.TexteDateCorrigee + QStringLiteral(" au ") +
                                QString::fromLatin1(kDatesEtude[date].first);
            QVector<composition::PhraseImprimee> journal;
            etat.Journal = &journal;
            for (int P = 1; P <= 12; ++P)
                EcritSectionComplete(p, reference, etat, P);
            etat.Journal = nullptr;
            QHash<QString, int> cotes; // « palais axe période » → côté imprimé
            for (const composition::PhraseImprimee& ph : journal)
            {
                ++phrases;
                conditionnelles += ph.conditions.isEmpty() ? 0 : 1;
                const QString ici = qui + QStringLiteral(", palais %1 : ").arg(ph.palais);
                for (const QString& f : FautesDePhrase(p.ctx, ph))
                    fautes << ici + f;
                if (ph.axe.isEmpty())
                    continue;
                const QString cle = QStringLiteral("%1 %2 %3").arg(ph.palais).arg(ph.axe).arg(ph.periode);
                if (cotes.contains(cle) && cotes.value(cle) != ph.cote)
                    fautes << ici + QStringLiteral("les deux côtés de %1").arg(ph.axe);
                cotes.insert(cle, ph.cote);
            }
        }
    }
    std::cout << phrases << " phrases imprimées, dont " << conditionnelles << " sous condition\n";
    EXPECT_GT(conditionnelles, phrases / 20);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " fautes :\n" << fautes.join(u'\n').toStdString();
}

// Les rapports que l'utilisateur reçoit, interprétation et Flash, pour quelques naissances aux deux dates
// d'étude : une seule décision par palais pour les deux, au plus une phrase de partage par rapport,
// aucune marque brute, aucune branche de l'autre sexe, aucun texte de jeunesse passé soixante ans, les
// copies de l'année lues par leur texte de l'année et jamais par un texte de naissance.
TEST_F(NaissancesTirees, LesRapportsEcritsLisentLeMemePalaisDeLaMemeFacon)
{
    std::mt19937 alea(4072026);
    QStringList fautes;
    int ages = 0;
    // Six naissances, et d'autres tant qu'aucun aîné n'est venu vérifier les textes de l'âge.
    for (int rang = 0; rang < 6 || (ages == 0 && rang < 30); ++rang)
    {
        const std::uint32_t graine = alea();
        for (int date = 0; date < 2; ++date)
        {
            PoseDateEtude(p, date);
            std::mt19937 meme(graine);
            QVector<composition::PhraseImprimee> journal[2];
            etat.Journal = &journal[0];
            const QStringList interpretation = InterpretationEcrite(*this, meme);
            if (HasFailure())
                return;
            page::ControlePage flash;
            rapports::SuiviFlash suivi;
            etat.Journal = &journal[1];
            rapports::AfficheFlash(flash, {p.ctx, p.donnees, reference, etat}, suivi);
            etat.Journal = nullptr;
            const bool homme = p.ctx.panneauNaissance.Homme;
            const bool aine = p.ctx.periodes.AgeSouei > 60;
            ages += aine ? 1 : 0;
            const QString qui = p.ctx.panneauNaissance.TexteDateCorrigee + QStringLiteral(" au ") +
                                QString::fromLatin1(kDatesEtude[date].first);
            const QString annee = QStringLiteral("En %1, ").arg(p.ctx.calendrier.AnneeEtudeChin);
            const QString documents[2] = {Norme(interpretation.join(u' ')), Norme(Phrases(flash).join(u' '))};
            static const QRegularExpression brut(QStringLiteral("[⟦⟧⦃⦄⟨⟩]|%\\d+%"));
            static const QRegularExpression autreSexe[2] = {
                QRegularExpression(QStringLiteral("(?i)(pour|chez) un homme|TRIGONE MAJEUR DU NATIF")),
                QRegularExpression(QStringLiteral("(?i)(pour|chez) une femme|TRIGONE MAJEUR DE LA NATIVE"))};
            static const QRegularExpression jeunesse(QStringLiteral(
                "(?i)\\b(école|scolai\\w*|collège|lycée|examens?|concours d'entrée|grossesse|enceinte|"
                "grand-tante|grand-oncle|grands-parents)\\b"));
            for (int d = 0; d < 2; ++d)
            {
                const QString quoi =
                    qui + (d ? QStringLiteral(", Flash") : QStringLiteral(", interprétation"));
                if (const qsizetype i = documents[d].indexOf(brut); i >= 0)
                    fautes << quoi + QStringLiteral(" : une marque imprimée telle quelle : ") +
                                  documents[d].mid(std::max<qsizetype>(0, i - 80), 160);
                if (!documents[d].contains(annee))
                    fautes << quoi + QStringLiteral(" : aucune lecture de l'année");
                if (documents[d].count(QStringLiteral("tire en deux sens")) > 1)
                    fautes << quoi + QStringLiteral(" : plus d'une phrase de partage");
                if (const QRegularExpressionMatch m = autreSexe[homme ? 1 : 0].match(documents[d]);
                    m.hasMatch())
                    fautes << quoi + QStringLiteral(" : « %1 » pour %2")
                                         .arg(m.captured(), homme ? "un homme" : "une femme");
                for (const QString& f : CopiesLuesParUnTexteNatal(p.ctx, reference, documents[d]))
                    fautes << quoi + QStringLiteral(" : ") + f;
                for (const composition::PhraseImprimee& ph : journal[d])
                {
                    for (const QString& f : FautesDePhrase(p.ctx, ph))
                        fautes << quoi + QStringLiteral(", palais %1 : ").arg(ph.palais) + f;
                    if (aine && ph.periode && ph.texte.contains(jeunesse))
                        fautes << quoi + QStringLiteral(" : texte de jeunesse à %1 ans : « %2 »")
                                             .arg(p.ctx.periodes.AgeSouei)
                                             .arg(ph.texte.left(90));
                }
            }
            // Une décision par palais : ce que l'un des rapports affirme d'un palais, l'autre ne le
            // contredit pas.
            QHash<QString, int> cotes;
            for (const auto& j : journal)
                for (const composition::PhraseImprimee& ph : j)
                {
                    if (ph.axe.isEmpty())
                        continue;
                    const QString cle = QStringLiteral("%1 %2 %3").arg(ph.palais).arg(ph.axe).arg(ph.periode);
                    if (cotes.contains(cle) && cotes.value(cle) != ph.cote)
                        fautes << qui +
                                      QStringLiteral(" : palais %1, les deux côtés de %2 entre les rapports")
                                          .arg(ph.palais)
                                          .arg(ph.axe);
                    cotes.insert(cle, ph.cote);
                }
        }
    }
    EXPECT_GT(ages, 0) << "aucune naissance de plus de soixante ans : le tirage ne vérifie pas les âges";
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " fautes :\n"
                                  << fautes.mid(0, 30).join(u'\n').toStdString();
}

} // namespace
