// Des naissances tirées au hasard (les deux sexes, 1900 à 2050), lues comme l'interprétation et
// l'analyse Flash les lisent : chaque palais par ses propres astres, chaque astre index de la
// Flash par son texte de l'année, et deux interprétations qui ne se répètent pas l'une l'autre.
#include "chart/GrillePalais.h"
#include "composition/AspectsSecteur.h"
#include "composition/Combinaisons.h"
#include "composition/LectureAnnuelle.h"
#include "composition/LecturePalais.h"
#include "medical/ThemeMedical.h"
#include "reports/AnalyseFlash.h"
#include "reports/Interpretation.h"
#include "reports/rapports_essai.h"
#include "shared/Texte.h"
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
            const QString texte = composition::RedigeAspectsSecteur(p.ctx, reference, etat, n, P);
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
            if (composition::LectureAnnuelle(p.ctx, reference, etat, astre).isEmpty())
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

// Un texte de signification ne nomme pour compagnon qu'un astre qui peut se tenir près du sien : dans
// le même palais, en face, en trigone ou de part et d'autre, là où le lecteur le cherche. Mille
// naissances tirées disent ce qui se rencontre ; un compagnon que son astre n'y croise jamais est une
// promesse que le thème ne tiendra pas (la Vertu Lunaire ne rencontre jamais le Tigre Blanc, ni un
// Sceau l'autre).
TEST_F(NaissancesTirees, LesSignificationsNeNommentQueDesCompagnonsPossibles)
{
    constexpr int kAstres = TablesAstres::kNombre;
    // proches[a][c] : l'astre natal c s'est tenu au palais de l'astre natal a, en face, en trigone ou
    // dans un palais voisin.
    std::vector<std::bitset<kAstres + 1>> proches(kAstres + 1);
    std::mt19937 alea(19700101);
    for (int rang = 0; rang < 1000; ++rang)
    {
        tire(alea);
        if (HasFatalFailure())
            return;
        std::array<QList<int>, 13> natals;
        for (int P = 1; P <= 12; ++P)
        {
            const TypePalais& palais = p.ctx.palais.TabPalais(P);
            for (int k = 1; k <= TypePalais::kLignes; ++k)
            {
                natals[P] << palais.AstresPrimaires(k);
                if (palais.AnnuelsSecondaires(k) == 0)
                    natals[P] << palais.AstresSecondaires(k);
                if (palais.AnnuelsTertiaires(k) == 0)
                    natals[P] << palais.AstresTertiaires(k);
            }
        }
        for (int P = 1; P <= 12; ++P)
            for (int a : natals[P])
                if (a >= 1 && a <= kAstres)
                    for (int Q : {P, (P + 5) % 12 + 1, (P + 3) % 12 + 1, (P + 7) % 12 + 1, P % 12 + 1,
                                  (P + 10) % 12 + 1})
                        for (int c : natals[Q])
                            if (c >= 1 && c <= kAstres)
                                proches[a].set(c);
    }
    // Un compagnon se nomme avec son article (« avec la Vertu Céleste », « près de l'Autorité ») :
    // les noms les plus longs se lisent d'abord, pour que la Lune Céleste ne passe pas pour la Lune.
    QList<int> parLongueur;
    for (int n = 1; n <= kAstres; ++n)
        parLongueur << n;
    std::sort(
        parLongueur.begin(), parLongueur.end(),
        [this](int a, int b)
        { return p.ctx.astres.NomsFrancaisAstres(a).size() > p.ctx.astres.NomsFrancaisAstres(b).size(); });
    QList<std::pair<int, QRegularExpression>> noms;
    for (int n : parLongueur)
        noms.append({n, QRegularExpression(QStringLiteral("(?:\\b(?i:le|la|les|du|des|au|aux) |\\b(?i:l)')") +
                                           QRegularExpression::escape(p.ctx.astres.NomsFrancaisAstres(n)) +
                                           QStringLiteral("(?![\\p{L}])"))});
    static const QRegularExpression jeton(QStringLiteral("(?:^|,)A(\\d+)(?=,|$)"));
    QStringList fautes;
    for (const composition::LigneAspect& regle : reference.aspects)
    {
        if (regle.TypeAspect != 2)
            continue;
        QList<int> siens;
        for (const QRegularExpressionMatch& m : jeton.globalMatch(regle.combinaison))
            siens << m.captured(1).toInt();
        QString texte = regle.Description;
        texte.replace(QChar(0x2019), u'\'');
        for (const auto& [c, nom] : noms)
        {
            bool nomme = false;
            for (QRegularExpressionMatch m = nom.match(texte); m.hasMatch(); m = nom.match(texte))
            {
                nomme = true;
                texte.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), u' '));
            }
            if (!nomme || c == 99 || c == 105 || siens.contains(c))
                continue;
            if (std::none_of(siens.cbegin(), siens.cend(),
                             [&](int a) { return a >= 1 && a <= kAstres && proches[a].test(c); }))
                fautes << QStringLiteral("%1 (%2) : %3 ne s'approche jamais")
                              .arg(regle.numaspect)
                              .arg(regle.combinaison, p.ctx.astres.NomsFrancaisAstres(c));
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " compagnons impossibles :\n"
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

// La fiche d'un astre primaire dit ce qu'il devient auprès de tel compagnon, brillant ou déchu ;
// l'interprétation ne garde, dans le palais où il se tient, que les compagnons qui l'entourent (le
// palais, son opposé, ses trigones, ses deux voisins) et la lecture de son éclat : un « avec le Trésor
// Céleste… » ne se lit plus sous un Empereur Pourpre que le Trésor n'accompagne pas, ni « Déchu, il… » sous
// un astre au temple.
TEST_F(NaissancesTirees, LesFichesPrimairesSeLisentDansLeurPalais)
{
    // Chaque membre de phrase des fiches primaires qui nomme des compagnons, avec la fin du
    // membre qui suit le dernier nom (assez longue pour ne se lire qu'à cet endroit) ; chaque
    // membre qui s'ouvre sur l'éclat de l'astre, avec ce qui suit sa première virgule.
    struct Membre
    {
        int astre;
        QList<int> compagnons;
        QString fin;
        int eclat = 0; // 1 : lecture de l'astre brillant, -1 : de l'astre déchu
    };
    static const QRegularExpression brillant(QStringLiteral("^\\s*(Brillante?s?|Bien placée?s?),"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dechu(QStringLiteral("^\\s*(Déchue?s?|Moins bien placée?s?),"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<Membre> membres;
    static const QRegularExpression nom(QStringLiteral("%(\\d+)%"));
    static const QRegularExpression finPhrase(QStringLiteral("(?<=[.!?…])\\s+|\\s*\\\\par\\s*"));
    const auto norme = [](QString t)
    {
        t.replace(QChar(0x2019), u'\'').replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
        return t.simplified();
    };
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        if (!p.donnees.ASTRES.FindFirst(QStringLiteral("numAstre"), n) ||
            p.donnees.ASTRES.Fields(QStringLiteral("Hierarchie")).toString() != QLatin1String("PRIMAIRE"))
            continue;
        const QStringList phrases = p.donnees.ASTRES.Fields(QStringLiteral("Decription"))
                                        .toString()
                                        .split(finPhrase, Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < phrases.size(); ++i)
            for (const QString& texte : phrases[i].split(u';'))
            {
                Membre m{n, {}, {}};
                qsizetype apres = -1;
                for (const QRegularExpressionMatch& r : nom.globalMatch(texte))
                {
                    m.compagnons << r.captured(1).toInt();
                    apres = r.capturedEnd();
                }
                m.fin =
                    norme(texte.mid(apres)).remove(QRegularExpression(QStringLiteral("^[ ,:]+|[.!?…]+$")));
                if (!m.compagnons.isEmpty() && m.fin.count(u' ') >= 4)
                    membres << m;
                m.eclat = texte.contains(brillant) ? 1 : texte.contains(dechu) ? -1 : 0;
                m.fin = norme(texte.mid(texte.indexOf(u',') + 1))
                            .remove(QRegularExpression(QStringLiteral("^[ ,:]+|[.!?…]+$")));
                if (m.compagnons.isEmpty() && m.eclat != 0 && m.fin.count(u' ') >= 4)
                    membres << m;
            }
    }
    ASSERT_GT(membres.size(), 30);

    std::mt19937 alea(30101970);
    int absents = 0;
    int contredits = 0;
    QStringList fautes;
    for (int rang = 0; rang < 2; ++rang)
    {
        tire(alea);
        if (HasFatalFailure())
            return;
        page::ControlePage page;
        rapports::SuiviInterpretation suivi;
        bool assistants = false;
        suivi.progression = [](int) {};
        suivi.TableauAssistantsEnCours = &assistants;
        rapports::ChoixChapitres choix;
        choix[rapports::ChoixChapitres::kUranologie] = false;
        ASSERT_EQ(rapports::Interpretation(page, {p.ctx, p.donnees, reference, etat}, choix, suivi),
                  rapports::FinInterpretation::Terminee);
        const QString document = norme(Phrases(page).join(u' '));
        // Le palais de chaque astre du thème, primaires, colonnes et barres comprises.
        const auto autour = [&](int astre, int P)
        {
            const int examines[] = {P,          (P + 5) % 12 + 1, (P + 3) % 12 + 1, (P + 7) % 12 + 1,
                                    P % 12 + 1, (P + 10) % 12 + 1};
            for (int q : examines)
            {
                const TypePalais& palais = p.ctx.palais.TabPalais(q);
                for (int k = 1; k <= TypePalais::kLignes; ++k)
                    if (palais.AstresPrimaires(k) == astre ||
                        (palais.AstresSecondaires(k) == astre && palais.AnnuelsSecondaires(k) == 0) ||
                        (palais.AstresTertiaires(k) == astre && palais.AnnuelsTertiaires(k) == 0))
                        return true;
                for (auto [barre, debut] : {std::pair{99, p.ctx.astres.PalaisBarreCoupe},
                                            std::pair{105, p.ctx.astres.PalaisBarreNeant}})
                    if (astre == barre && debut > 0 && (q == debut || q == debut % 12 + 1))
                        return true;
            }
            return false;
        };
        for (const Membre& m : membres)
        {
            int P = 0;
            for (int q = 1; q <= 12 && P == 0; ++q)
                for (int k = 1; k <= TypePalais::kLignes; ++k)
                    if (p.ctx.palais.TabPalais(q).AstresPrimaires(k) == m.astre)
                        P = q;
            ASSERT_GT(P, 0);
            if (m.eclat != 0)
            {
                // Au temple, prospère ou en place (3 à 5), l'astre ne se lit pas déchu ; tombé
                // (1), il ne se lit pas brillant.
                const int degre = p.ctx.astres.reference().fiches(m.astre).Brillances(P);
                if ((m.eclat > 0 && degre == 1) || (m.eclat < 0 && degre >= 3))
                {
                    ++contredits;
                    if (document.contains(m.fin))
                        fautes << p.ctx.astres.NomsFrancaisAstres(m.astre) +
                                      QStringLiteral(" de degré %1 : « %2 »").arg(degre).arg(m.fin);
                }
                continue;
            }
            const bool entoure =
                std::any_of(m.compagnons.cbegin(), m.compagnons.cend(), [&](int c) { return autour(c, P); });
            if (entoure)
                continue; // un compagnon présent : le membre peut se lire, selon la décennie imprimée
            ++absents;
            if (document.contains(m.fin))
                fautes << p.ctx.astres.NomsFrancaisAstres(m.astre) + QStringLiteral(" : « ") + m.fin +
                              QStringLiteral(" » sans son compagnon");
        }
    }
    EXPECT_GT(absents, 10);
    EXPECT_GT(contredits, 5);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " membres lus hors de leur palais :\n"
                                  << fautes.mid(0, 20).join(u'\n').toStdString();
}

// ---- Une lecture par palais : les copies de l'année à part, un côté par axe, l'éclat et les
// compagnons que le thème donne. ----

using namespace lecture_essai;

// Une phrase marquée d'un texte livré : son axe, son côté et son empreinte.
struct PhraseMarquee
{
    QString axe;
    int cote;
    QString empreinte;
};

QList<PhraseMarquee> PhrasesMarquees(const Empreintes& empreintes, const QString& texte)
{
    static const QRegularExpression marque(QStringLiteral("⟦([a-z_]+)([+-])\\s*(.*?)⟧"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QList<PhraseMarquee> phrases;
    for (const QRegularExpressionMatch& m : marque.globalMatch(texte))
        if (const QString e = empreintes.de(m.captured(3)); !e.isEmpty())
            phrases.append({m.captured(1), m.captured(2) == u"+" ? 1 : -1, e});
    return phrases;
}

// Les axes dont un texte imprimé porte les deux côtés, chacun avec une phrase de chaque côté.
QStringList AxesContredits(const QString& imprime, const QList<PhraseMarquee>& marquees)
{
    QHash<QString, const PhraseMarquee*> lus;
    QStringList contredits;
    const QString texte = Norme(imprime);
    for (const PhraseMarquee& m : marquees)
        if (texte.contains(m.empreinte))
        {
            const PhraseMarquee* avant = lus.value(m.axe);
            if (avant && avant->cote != m.cote && !contredits.contains(m.axe))
                contredits << m.axe +
                                  QStringLiteral(" (« %1 » et « %2 »)").arg(avant->empreinte, m.empreinte);
            lus.insert(m.axe, &m);
        }
    return contredits;
}

// Une règle de signification ou de secteur : ses astres, son empreinte et ses membres qui
// s'ouvrent sur l'éclat (1 brillant, -1 terni), chacun par son empreinte.
struct RegleLue
{
    const composition::LigneAspect* regle;
    QList<int> astres;
    QString empreinte;
    QList<std::pair<int, QString>> eclats;
};

int EclatDuMembre(const QString& membre)
{
    static const QRegularExpression brillant(
        QStringLiteral(
            "^\\s*(Brillante?s?|Lumineux|Lumineuses?|Bien placée?s?|Bien éclairée?s?|Au temple)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression terni(
        QStringLiteral(
            "^\\s*(Déchue?s?|Ternes?|Ternie?s?|Obscure?s?|Éteinte?s?|Mal placée?s?|Moins bien placée?s?|"
            "Tombée?s?)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    return membre.contains(brillant) ? 1 : membre.contains(terni) ? -1 : 0;
}

// Le degré d'éclat de l'astre là où il se tient autour du palais (lui, en face, trigones), 0 ailleurs.
int DegreAutour(const Contexte& ctx, int astre, int P)
{
    if (astre < 1 || astre > TablesAstres::kNombre)
        return 0;
    for (int q : {P, (P + 5) % 12 + 1, (P + 3) % 12 + 1, (P + 7) % 12 + 1})
    {
        const TypePalais& palais = ctx.palais.TabPalais(q);
        for (int k = 1; k <= TypePalais::kLignes; ++k)
            if (palais.AstresPrimaires(k) == astre ||
                (palais.AstresSecondaires(k) == astre && palais.AnnuelsSecondaires(k) == 0) ||
                (palais.AstresTertiaires(k) == astre && palais.AnnuelsTertiaires(k) == 0))
                return ctx.astres.reference().fiches(astre).Brillances(q);
    }
    return 0;
}

// Les deux dates d'étude de chaque naissance tirée.
const std::pair<const char*, std::array<int, 3>> kDatesEtude[] = {{"01/03/2024", {2024, 3, 1}},
                                                                  {"15/12/2026", {2026, 12, 15}}};

void PoseDateEtude(ProgrammeThemeEssai& p, int i)
{
    const auto& [texte, jma] = kDatesEtude[i];
    p.ctx.panneauEtude.TexteDate = QString::fromLatin1(texte);
    p.ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(jma[0], jma[1], jma[2]);
}

// Deux cents naissances, deux dates d'étude chacune, chaque palais lu comme ses sections le lisent :
// aucune copie de l'année lue par un texte de naissance, jamais les deux côtés d'un axe, aucun
// membre d'éclat contre le degré de son astre, et au plus un compagnon nommé sur cinq loin du palais.
TEST_F(NaissancesTirees, ChaquePalaisNeDitQuUneChose)
{
    // Par secteur : les règles de secteur et les significations, et les phrases marquées qu'une
    // section de ce secteur peut imprimer (les siennes et celles des combinaisons).
    const Empreintes empreintes(TextesDe(reference));
    std::array<QList<PhraseMarquee>, 13> marquees;
    std::array<QList<RegleLue>, 13> regles;
    static const QRegularExpression finPhrase(QStringLiteral("(?<=[.!?…])\\s+"));
    static const QRegularExpression codeSecteur(QStringLiteral("^S(\\d+),"));
    for (const composition::LigneAspect& l : reference.aspects)
    {
        const int secteur = codeSecteur.match(l.combinaison).captured(1).toInt();
        if (l.TypeAspect == 3)
            for (QList<PhraseMarquee>& m : marquees)
                m << PhrasesMarquees(empreintes, l.Description);
        if ((l.TypeAspect != 1 && l.TypeAspect != 2) || secteur < 1 || secteur > 12)
            continue;
        marquees[secteur] << PhrasesMarquees(empreintes, l.Description);
        RegleLue r{
            &l, AstresDe(l.combinaison), empreintes.de(composition::DefaitMarquesAxes(l.Description)), {}};
        for (const QString& phrase : l.Description.split(finPhrase, Qt::SkipEmptyParts))
            for (const QString& membre : phrase.split(u';'))
                if (const int e = EclatDuMembre(membre); e != 0)
                    if (const QString em = empreintes.de(membre.mid(membre.indexOf(u',') + 1)); !em.isEmpty())
                        r.eclats.append({e, em});
        regles[secteur] << r;
    }
    // Un compagnon se nomme en toutes lettres, avec son article ; les plus longs noms d'abord.
    QList<int> parLongueur;
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
        parLongueur << n;
    std::sort(
        parLongueur.begin(), parLongueur.end(),
        [this](int a, int b)
        { return p.ctx.astres.NomsFrancaisAstres(a).size() > p.ctx.astres.NomsFrancaisAstres(b).size(); });
    QList<std::pair<int, QRegularExpression>> noms;
    for (int n : parLongueur)
        noms.append({n, QRegularExpression(QStringLiteral("(?:\\b(?i:le|la|les|du|des|au|aux) |\\b(?i:l)')") +
                                           QRegularExpression::escape(p.ctx.astres.NomsFrancaisAstres(n)) +
                                           QStringLiteral("(?![\\p{L}])"))});

    std::mt19937 alea(15122026);
    QStringList fautes;
    int nommes = 0;
    int loin = 0;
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
            for (int P = 1; P <= 12; ++P)
            {
                const int n = rapports::SecteurPalais(P, p.ctx.theme.NumPalaisDestin);
                const QString ici = qui + QStringLiteral(", palais %1 (secteur %2)").arg(P).arg(n);
                const QString section = Norme(composition::RedigeSectionPalais(
                    p.ctx, reference, etat, P,
                    [&]
                    {
                        return composition::RedigeAspectsSecteur(p.ctx, reference, etat, n, P) +
                               composition::EvalueCombinaisons(p.ctx, reference, etat, n, P);
                    }));
                for (const QString& axe : AxesContredits(section, marquees[n]))
                    fautes << ici + QStringLiteral(" : les deux côtés de l'axe ") + axe;
                for (const RegleLue& r : regles[n])
                {
                    const bool imprimee = !r.empreinte.isEmpty() && section.contains(r.empreinte);
                    // Une copie de l'année que son astre natal n'accompagne pas n'a pas de texte natal.
                    for (int a : r.astres)
                        if (imprimee && rapports::PalaisCopieMobile(p.ctx.palais, a) == P &&
                            !AstreNatalDans(p.ctx, a, P))
                            fautes
                                << ici + QStringLiteral(
                                             " : la copie de l'année de l'astre %1 lue par le texte natal %2")
                                             .arg(a)
                                             .arg(r.regle->numaspect);
                    const int proprietaire = r.astres.value(0);
                    const int degre = DegreAutour(p.ctx, proprietaire, P);
                    for (const auto& [eclat, empreinte] : r.eclats)
                        if (((eclat > 0 && degre == 1) || (eclat < 0 && degre >= 3)) &&
                            section.contains(empreinte))
                            fautes << ici + QStringLiteral(" : « %1 » sous un astre %2 de degré %3")
                                                .arg(empreinte, p.ctx.astres.NomsFrancaisAstres(proprietaire))
                                                .arg(degre);
                    // Les compagnons que nomme la signification telle qu'elle s'imprime.
                    if (r.regle->TypeAspect != 2 || !imprimee)
                        continue;
                    QString lu = Norme(
                        composition::LisDansPalais(p.ctx, etat, r.regle->Description, proprietaire, 2, P));
                    for (const auto& [c, nom] : noms)
                        for (QRegularExpressionMatch m = nom.match(lu); m.hasMatch(); m = nom.match(lu))
                        {
                            lu.replace(m.capturedStart(), m.capturedLength(),
                                       QString(m.capturedLength(), u' '));
                            if (r.astres.contains(c) || c == 99 || c == 105)
                                continue;
                            ++nommes;
                            bool autour = false;
                            for (int q : {P, (P + 5) % 12 + 1, (P + 3) % 12 + 1, (P + 7) % 12 + 1, P % 12 + 1,
                                          (P + 10) % 12 + 1})
                                autour = autour || AstreNatalDans(p.ctx, c, q);
                            loin += autour ? 0 : 1;
                        }
                }
            }
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " palais contredits :\n"
                                  << fautes.mid(0, 30).join(u'\n').toStdString();
    ASSERT_GT(nommes, 0);
    std::cout << "Compagnons nommés : " << nommes << ", dont " << loin << " loin du palais\n";
    EXPECT_LE(100.0 * loin / nommes, 20.0);
}

// Les rapports que l'utilisateur reçoit, interprétation et Flash, pour quelques naissances aux deux
// dates : aucune marque brute, les copies de l'année lues par leur texte de l'année et jamais par un
// texte de naissance, et dans chaque section de palais de l'interprétation un seul côté par axe.
TEST_F(NaissancesTirees, LesRapportsEcritsLisentLAnneeAPartEtUnCoteParAxe)
{
    QStringList textes = TextesDe(reference);
    for (p.donnees.ASTRES.MoveFirst(); !p.donnees.ASTRES.estEOF(); p.donnees.ASTRES.MoveNext())
        textes << p.donnees.ASTRES.Fields(QStringLiteral("Decription")).toString();
    const Empreintes empreintes(textes);
    QList<PhraseMarquee> marquees;
    for (const QString& t : textes)
        marquees << PhrasesMarquees(empreintes, t);
    std::mt19937 alea(4072026);
    QStringList fautes;
    for (int rang = 0; rang < 4; ++rang)
    {
        const std::uint32_t graine = alea();
        for (int date = 0; date < 2; ++date)
        {
            PoseDateEtude(p, date);
            std::mt19937 meme(graine);
            const QStringList interpretation = InterpretationEcrite(*this, meme);
            if (HasFailure())
                return;
            page::ControlePage flash;
            rapports::SuiviFlash suivi;
            rapports::AfficheFlash(flash, {p.ctx, p.donnees, reference, etat}, suivi);
            const QString qui = p.ctx.panneauNaissance.TexteDateCorrigee + QStringLiteral(" au ") +
                                QString::fromLatin1(kDatesEtude[date].first);
            const QString annee = QStringLiteral("En %1, ").arg(p.ctx.calendrier.AnneeEtudeChin);
            const QString documents[2] = {Norme(interpretation.join(u' ')), Norme(Phrases(flash).join(u' '))};
            for (int d = 0; d < 2; ++d)
            {
                const QString quoi =
                    qui + (d ? QStringLiteral(", Flash") : QStringLiteral(", interprétation"));
                if (const qsizetype i = documents[d].indexOf(QRegularExpression(QStringLiteral("[⟦⟧]")));
                    i >= 0)
                    fautes << quoi + QStringLiteral(" : une marque d'axe imprimée telle quelle : ") +
                                  documents[d].mid(std::max<qsizetype>(0, i - 80), 160);
                if (!documents[d].contains(annee))
                    fautes << quoi + QStringLiteral(" : aucune lecture de l'année");
                for (const QString& f : CopiesLuesParUnTexteNatal(p.ctx, reference, documents[d]))
                    fautes << quoi + QStringLiteral(" : ") + f;
            }
            // Les sections de palais de l'interprétation, chacune à son titre.
            QStringList sections{QString()};
            for (const QString& ph : interpretation)
            {
                // Le titre d'une section : « Palais : … Décennie : [… » ou « Étude de la Personnalité… ».
                if ((ph.contains(QStringLiteral("Palais :")) && ph.contains(QStringLiteral("Décennie :"))) ||
                    ph.contains(QStringLiteral("Étude de la ")))
                    sections << QString();
                sections.last() += Norme(ph) + u' ';
            }
            for (const QString& section : sections)
                for (const QString& axe : AxesContredits(section, marquees))
                    fautes << qui +
                                  QStringLiteral(
                                      " : une section de l'interprétation dit les deux côtés de ") +
                                  axe;
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " fautes :\n"
                                  << fautes.mid(0, 30).join(u'\n').toStdString();
}

} // namespace
