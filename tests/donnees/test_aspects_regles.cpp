// Les règles de secteur (sorte 1), de signification (sorte 2) et de combinaison d'une période
// (sorte 3) : une condition n'est donnée qu'une fois dans sa sorte, chaque texte tient au moins deux phrases,
// et deux textes ne partagent jamais huit mots de suite une fois les noms d'astres ôtés : un modèle dont on
// change le nom d'astre se trahit par ces suites communes.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"
#include "textes_livres.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace
{

struct Regle
{
    int ordre;
    int sorte;
    QString combinaison;
    QString texte;
};

using textes_livres::kMotsDeSuite;
using textes_livres::Mots;

// Secteur d'une combinaison de période : son premier jeton « VS<n> », « VM » pour la Maturité.
QString SecteurPeriode(const QString& combinaison)
{
    static const QRegularExpression secteur(QStringLiteral("(?:^|[-,])(VS[0-9]+|VM)(?=,|-|$)"));
    const QString jeton = secteur.match(combinaison).captured(1);
    if (jeton.isEmpty())
        return QStringLiteral("?");
    return jeton == QLatin1String("VM") ? QStringLiteral("S13") : jeton.mid(1);
}

// Sorte et secteur d'une règle, comme « 1/S7 ».
QString Bloc(const Regle& r)
{
    if (r.sorte == 3)
        return QStringLiteral("3/") + SecteurPeriode(r.combinaison);
    return QStringLiteral("%1/%2").arg(r.sorte).arg(r.combinaison.section(u',', 0, 0));
}

// Les jetons ne se lisent pas dans un ordre qui change la condition : on les range.
QString ConditionRangee(const QString& combinaison)
{
    QStringList jetons = combinaison.split(u',', Qt::SkipEmptyParts);
    std::sort(jetons.begin(), jetons.end());
    return jetons.join(u',');
}

// Une combinaison de période se lit partie par partie, et dans une partie, les jetons qui
// déplacent le regard (palais reliés, brillance, crochets) donnent un sens à l'ordre : seuls se
// rangent les tests d'astres, de groupes et de palais qui se suivent entre eux.
QString ConditionPeriodeRangee(const QString& combinaison)
{
    static const QRegularExpression test(QStringLiteral("^([AEIXGWNQP][0-9]+|VS[0-9]+|VM|SAM)$"));
    QStringList parties;
    for (const QString& partie : combinaison.split(u'-'))
    {
        QStringList jetons = partie.split(u',', Qt::SkipEmptyParts);
        for (qsizetype debut = 0; debut < jetons.size();)
        {
            qsizetype fin = debut;
            while (fin < jetons.size() && test.match(jetons[fin]).hasMatch())
                ++fin;
            std::sort(jetons.begin() + debut, jetons.begin() + fin);
            debut = fin + 1;
        }
        parties << jetons.join(u',');
    }
    return parties.join(u'-');
}

int Phrases(const QString& texte)
{
    static const QRegularExpression fin(QStringLiteral("[.!?…](\\s|$)"));
    return int(texte.trimmed().count(fin));
}

// Les défauts, chacun sous la forme « rang : nature », pour les règles des sortes 1 à 4.
// nomsAstres : rangés du plus long au plus court, pour qu'un nom n'en ampute pas un autre.
QStringList DefautsRegles(const QVector<Regle>& regles, const QStringList& nomsAstres)
{
    QStringList defauts;
    QHash<QString, int> conditions;
    QHash<QString, int> premierPorteur; // suite de mots → rang de la première règle qui l'écrit
    for (const Regle& r : regles)
    {
        if (r.sorte < 1 || r.sorte > 4)
            continue;
        const QString lieu = QString::number(r.ordre) + QStringLiteral(" : ");
        // Une lecture de l'année (sorte 4) vaut pour son astre et son secteur ; elle s'ouvre sur la
        // même formule que les autres (« Le Tigre Blanc de l'année passe aux Parents : »), qui ne
        // compte pas comme une tournure reprise.
        const QString texte = r.sorte == 4 ? r.texte.section(QStringLiteral(" : "), 1) : r.texte;
        if (r.sorte != 4)
        {
            const QString cle =
                QString::number(r.sorte) + u'/' +
                (r.sorte == 3 ? ConditionPeriodeRangee(r.combinaison) : ConditionRangee(r.combinaison));
            if (conditions.contains(cle))
                defauts << lieu + QStringLiteral("condition %1 déjà donnée au rang %2")
                                      .arg(r.combinaison)
                                      .arg(conditions.value(cle));
            else
                conditions.insert(cle, r.ordre);
        }
        // Les textes se jugent tels qu'ils s'impriment, pour un homme et pour une femme.
        if (Phrases(textes_livres::Resolu(texte, false)) < 2)
            defauts << lieu + QStringLiteral("moins de deux phrases");
        QSet<int> dejaSignales;
        for (const bool feminin : {false, true})
        {
            const QStringList mots = Mots(textes_livres::Resolu(texte, feminin), nomsAstres);
            for (qsizetype i = 0; i + kMotsDeSuite <= mots.size(); ++i)
            {
                const QString suite = mots.mid(i, kMotsDeSuite).join(u' ');
                const auto vu = premierPorteur.constFind(suite);
                if (vu == premierPorteur.cend())
                    premierPorteur.insert(suite, r.ordre);
                else if (vu.value() != r.ordre && !dejaSignales.contains(vu.value()))
                {
                    dejaSignales.insert(vu.value());
                    defauts << lieu +
                                   QStringLiteral("« %1 » déjà écrit au rang %2").arg(suite).arg(vu.value());
                }
            }
        }
    }
    return defauts;
}

struct Livre
{
    QVector<Regle> regles;
    QStringList nomsAstres;
};

Livre LuDansLaBaseLivree()
{
    Livre livre;
    plateforme::BaseDonnees base;
    const bool ouverte = base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                                    plateforme::BaseDonnees::Mode::LectureSeule)
                             .ok();
    EXPECT_TRUE(ouverte);
    if (!ouverte)
        return livre;
    auto aspects = plateforme::Recordset::ouvre(base, "ASPECTS");
    EXPECT_TRUE(aspects.ok());
    if (!aspects.ok())
        return livre;
    plateforme::Recordset& lignes = aspects.valeur();
    for (lignes.MoveFirst(); !lignes.estEOF(); lignes.MoveNext())
        livre.regles.append({lignes["Ordre"].toInt(), lignes["TypeAspect"].toInt(),
                             lignes["combinaison"].toString(), lignes["Description"].toString()});
    livre.nomsAstres = textes_livres::NomsAstres(base);
    return livre;
}

// Les blocs dont les textes n'ont pas encore été récrits : la vérification les passe. Chacun doit
// garder au moins un défaut, sinon il sort de cette liste.
const QSet<QString> blocsEnAttente{};

TEST(ReglesAspects, LesReglesLivreesSontPropresASaLecture)
{
    const Livre livre = LuDansLaBaseLivree();
    ASSERT_FALSE(livre.regles.isEmpty());
    ASSERT_EQ(livre.nomsAstres.size(), 114);
    QHash<int, QString> blocDuRang;
    for (const Regle& r : livre.regles)
        blocDuRang.insert(r.ordre, Bloc(r));
    QStringList fautes;
    QSet<QString> blocsFautifs;
    for (const QString& d : DefautsRegles(livre.regles, livre.nomsAstres))
    {
        const QString bloc = blocDuRang.value(d.section(u' ', 0, 0).toInt());
        blocsFautifs.insert(bloc);
        if (!blocsEnAttente.contains(bloc))
            fautes << d;
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
    for (const QString& bloc : blocsEnAttente)
        EXPECT_TRUE(blocsFautifs.contains(bloc) || !blocDuRang.values().contains(bloc))
            << bloc.toStdString() << " n'a plus de défaut : qu'il sorte de la liste d'attente";
}

// Deux règles correctes, auxquelles chaque cas ajoute la sienne.
QVector<Regle> ReglesCorrectes()
{
    return {
        {1, 1, "S1,P0,A104",
         "L'Empereur Pourpre au Destin donne de l'autorité. Le natif décide et protège les siens."},
        {2, 1, "S1,P0",
         "Le Destin dit le tempérament du natif. On le juge par les astres du palais et de ses voisins."}};
}

TEST(ReglesAspects, ChaqueDefautEstVu)
{
    const QStringList noms{"Empereur Pourpre", "Sept Meurtres", "Lune"};
    EXPECT_TRUE(DefautsRegles(ReglesCorrectes(), noms).isEmpty());
    const struct
    {
        const char* cas;
        QVector<Regle> ajoutees;
        const char* defaut; // vide : aucun défaut attendu
    } cas[] = {
        {"condition redonnée",
         {{3, 1, "S1,P0,A104", "Autre texte. Autre phrase."}},
         "3 : condition S1,P0,A104"},
        {"mêmes jetons dans un autre ordre",
         {{3, 2, "S1,P0,A5,A12", "Un texte. Un autre."},
          {4, 2, "S1,P0,A12,A5", "Texte différent. Encore une phrase."}},
         "4 : condition S1,P0,A12,A5 déjà donnée au rang 3"},
        {"même condition dans l'autre sorte", {{3, 2, "S1,P0,A104", "Un texte neuf. Une phrase neuve."}}, ""},
        {"une seule phrase",
         {{3, 2, "S1,P0,A5", "Le Vide au Destin détache des biens."}},
         "3 : moins de deux phrases"},
        {"modèle au nom changé",
         {{3, 1, "S2,P0,A69",
           "Les Sept Meurtres au Destin donne de l'autorité. Le natif décide et protège ailleurs."}},
         "3 : « au destin donne de l autorité le natif » déjà écrit au rang 1"},
        {"combinaison de période redonnée, tests rangés autrement",
         {{3, 3, "N0-A0-VS1,T,O,C,A58,A30", "Un texte. Une phrase."},
          {4, 3, "N0-A0-VS1,T,O,C,A30,A58", "Texte autre. Phrase autre."}},
         "4 : condition N0-A0-VS1,T,O,C,A30,A58 déjà donnée au rang 3"},
        {"combinaison de période : un astre avant ou après les palais reliés",
         {{3, 3, "N0-A0-VS1,A58,T,C,A30", "Un texte. Une phrase."},
          {4, 3, "N0-A0-VS1,T,C,A58,A30", "Texte autre. Phrase autre."}},
         ""},
        {"combinaison de période d'une seule phrase",
         {{3, 3, "N0-T1-VS5,A27", "L'Autorité au Travail."}},
         "3 : moins de deux phrases"},
        {"sept mots communs seulement",
         {{3, 1, "S2,P0,A63", "La Lune aux Parents donne de l'autorité. Le natif décide, puis il part."}},
         ""},
    };
    for (const auto& c : cas)
    {
        QVector<Regle> regles = ReglesCorrectes();
        regles += c.ajoutees;
        const QString defauts = DefautsRegles(regles, noms).join(u'\n');
        if (*c.defaut == '\0')
            EXPECT_TRUE(defauts.isEmpty()) << c.cas << " : " << defauts.toStdString();
        else
            EXPECT_TRUE(defauts.contains(QString::fromUtf8(c.defaut)))
                << c.cas << " : " << defauts.toStdString();
    }
}

// Le bloc d'une combinaison de période est son secteur, où que se trouve le jeton du secteur.
TEST(ReglesAspects, BlocDUneCombinaisonDePeriode)
{
    const struct
    {
        const char* combinaison;
        const char* bloc;
    } cas[] = {
        {"N0-A0-VS1,T,C,A104", "3/S1"},          {"N0-T1,T6-VS5,A27", "3/S5"}, {"H-A0-VS11,A52", "3/S11"},
        {"N0-A0-T,VS12,(,A58,+,A30,)", "3/S12"}, {"N0-A0-VM,G1", "3/S13"},     {"N0-A0-A104", "3/?"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Bloc({1, 3, QString::fromUtf8(c.combinaison), QString()}), QString::fromUtf8(c.bloc))
            << c.combinaison;
}

} // namespace
