// Les règles de secteur (sorte 1) et de signification (sorte 2) : une condition n'est donnée
// qu'une fois dans sa sorte, chaque texte tient au moins deux phrases, et deux textes ne partagent
// jamais huit mots de suite une fois les noms d'astres ôtés : un modèle dont on change le nom
// d'astre se trahit par ces suites communes.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"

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

constexpr int motsDeSuite = 8;

// Sorte et secteur d'une règle, comme « 1/S7 ».
QString Bloc(const Regle& r)
{
    return QStringLiteral("%1/%2").arg(r.sorte).arg(r.combinaison.section(u',', 0, 0));
}

// Les jetons ne se lisent pas dans un ordre qui change la condition : on les range.
QString ConditionRangee(const QString& combinaison)
{
    QStringList jetons = combinaison.split(u',', Qt::SkipEmptyParts);
    std::sort(jetons.begin(), jetons.end());
    return jetons.join(u',');
}

int Phrases(const QString& texte)
{
    static const QRegularExpression fin(QStringLiteral("[.!?…](\\s|$)"));
    return int(texte.trimmed().count(fin));
}

// Les mots du texte, en minuscules, sans les noms d'astres ni les marques %n%.
QStringList Mots(QString texte, const QStringList& nomsAstres)
{
    static const QRegularExpression marque(QStringLiteral("%[0-9]+%"));
    static const QRegularExpression mot(QStringLiteral("\\p{L}+"));
    texte.replace(marque, QStringLiteral(" "));
    for (const QString& nom : nomsAstres)
        texte.replace(nom, QStringLiteral(" "), Qt::CaseInsensitive);
    QStringList mots;
    for (auto it = mot.globalMatch(texte.toLower()); it.hasNext();)
        mots << it.next().captured();
    return mots;
}

// Les défauts, chacun sous la forme « rang : nature », pour les règles des sortes 1 et 2.
// nomsAstres : rangés du plus long au plus court, pour qu'un nom n'en ampute pas un autre.
QStringList DefautsRegles(const QVector<Regle>& regles, const QStringList& nomsAstres)
{
    QStringList defauts;
    QHash<QString, int> conditions;
    QHash<QString, int> premierPorteur; // suite de mots → rang de la première règle qui l'écrit
    for (const Regle& r : regles)
    {
        if (r.sorte != 1 && r.sorte != 2)
            continue;
        const QString lieu = QString::number(r.ordre) + QStringLiteral(" : ");
        const QString cle = QString::number(r.sorte) + u'/' + ConditionRangee(r.combinaison);
        if (conditions.contains(cle))
            defauts << lieu + QStringLiteral("condition %1 déjà donnée au rang %2")
                                  .arg(r.combinaison)
                                  .arg(conditions.value(cle));
        else
            conditions.insert(cle, r.ordre);
        if (Phrases(r.texte) < 2)
            defauts << lieu + QStringLiteral("moins de deux phrases");
        const QStringList mots = Mots(r.texte, nomsAstres);
        QSet<int> dejaSignales;
        for (qsizetype i = 0; i + motsDeSuite <= mots.size(); ++i)
        {
            const QString suite = mots.mid(i, motsDeSuite).join(u' ');
            const auto vu = premierPorteur.constFind(suite);
            if (vu == premierPorteur.cend())
                premierPorteur.insert(suite, r.ordre);
            else if (vu.value() != r.ordre && !dejaSignales.contains(vu.value()))
            {
                dejaSignales.insert(vu.value());
                defauts << lieu + QStringLiteral("« %1 » déjà écrit au rang %2").arg(suite).arg(vu.value());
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
    auto astres = plateforme::Recordset::ouvre(base, "ASTRES");
    EXPECT_TRUE(aspects.ok() && astres.ok());
    if (!aspects.ok() || !astres.ok())
        return livre;
    plateforme::Recordset& lignes = aspects.valeur();
    for (lignes.MoveFirst(); !lignes.estEOF(); lignes.MoveNext())
        livre.regles.append({lignes["Ordre"].toInt(), lignes["TypeAspect"].toInt(),
                             lignes["combinaison"].toString(), lignes["Description"].toString()});
    plateforme::Recordset& fiches = astres.valeur();
    for (fiches.MoveFirst(); !fiches.estEOF(); fiches.MoveNext())
        livre.nomsAstres << fiches["nomFrancaisAstre"].toString();
    std::sort(livre.nomsAstres.begin(), livre.nomsAstres.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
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

} // namespace
