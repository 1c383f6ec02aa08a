// L'ordre des règles livrées tel que la lecture le suppose : chaque bloc (sorte et secteur) d'un seul
// tenant, chaque numéro d'exclusion désignant une règle qui peut avoir été retenue avant, chaque règle
// propre à certains palais exclue par la règle générale qui la suit, chaque signification de
// plusieurs astres exclue par la règle simple de chacun, et chaque texte d'un seul astre nommant son
// astre.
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

namespace
{

struct Regle
{
    int ordre;
    int sorte;
    int numaspect;
    QString combinaison;
    QString exclusion;
    QString texte;
};

// Le secteur d'une règle : premier jeton « S<n> » des sortes 1 et 2 ; pour une combinaison de période,
// son jeton « VS<n> » (« VM » : S13), vide quand elle vaut pour tout secteur.
QString Secteur(const Regle& r)
{
    if (r.sorte != 3)
        return r.combinaison.section(u',', 0, 0);
    static const QRegularExpression secteur(QStringLiteral("(?:^|[-,])(VS[0-9]+|VM)(?=,|-|$)"));
    const QString jeton = secteur.match(r.combinaison).captured(1);
    if (jeton.isEmpty())
        return {};
    return jeton == QLatin1String("VM") ? QStringLiteral("S13") : jeton.mid(1);
}

// Les jetons d'une combinaison des sortes 1 et 2 qui commencent par la lettre donnée.
QStringList Jetons(const QString& combinaison, QChar lettre)
{
    QStringList jetons;
    for (const QString& j : combinaison.split(u',', Qt::SkipEmptyParts).mid(1))
        if (j.startsWith(lettre))
            jetons << j;
    return jetons;
}

// Les palais où vaut une règle des sortes 1 et 2 (P0 : tous).
QSet<int> Palais(const QString& combinaison)
{
    QSet<int> palais;
    for (const QString& p : Jetons(combinaison, u'P'))
        if (p == QLatin1String("P0"))
            for (int n = 1; n <= 12; ++n)
                palais.insert(n);
        else
            palais.insert(p.mid(1).toInt());
    return palais;
}

// Les numéros d'une liste d'exclusion, blancs ôtés, sans les éléments vides (qui n'excluent rien).
QStringList Exclus(const QString& exclusion)
{
    QStringList numeros;
    for (const QString& e : exclusion.split(u','))
        if (!e.trimmed().isEmpty())
            numeros << e.trimmed();
    return numeros;
}

// Le texte nomme l'astre n : par sa marque %n%, ou par son nom en toutes lettres, une fois ôtés les
// noms plus longs qui le contiennent (« Lune » n'est pas nommée par « Lune Céleste »).
bool NommeAstre(const QString& texte, int n, const QHash<int, QString>& noms)
{
    if (texte.contains(QStringLiteral("%%1%").arg(n)))
        return true;
    const QString nom = noms.value(n);
    if (nom.isEmpty() || !texte.contains(nom, Qt::CaseInsensitive))
        return false;
    const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    auto mot = [&](const QString& s)
    {
        return QRegularExpression(
            QStringLiteral("\\b") + QRegularExpression::escape(s) + QStringLiteral("\\b"), options);
    };
    const QRegularExpression cherche = mot(nom);
    QString reste = texte;
    for (const QString& autre : noms)
        if (autre.size() > nom.size() && reste.contains(autre, Qt::CaseInsensitive) &&
            cherche.match(autre).hasMatch())
            reste.replace(mot(autre), QStringLiteral(" "));
    return cherche.match(reste).hasMatch();
}

// Ce que la vérification lit de chaque règle, tiré une fois de sa combinaison et de son exclusion.
struct Lue
{
    QString secteur;
    QStringList astres; // rangés
    QSet<int> palais;
    QStringList exclus;
};

// Les défauts, chacun sous la forme « rang : nature ». regles : dans l'ordre des rangs.
QStringList DefautsOrdre(const QVector<Regle>& regles, const QHash<int, QString>& noms)
{
    QVector<Lue> lues;
    QHash<QString, QVector<qsizetype>> porteurs; // numaspect → positions des règles qui le portent
    for (qsizetype i = 0; i < regles.size(); ++i)
    {
        const Regle& r = regles[i];
        QStringList astres = Jetons(r.combinaison, u'A');
        astres.sort();
        lues.append({Secteur(r), astres, Palais(r.combinaison), Exclus(r.exclusion)});
        porteurs[QString::number(r.numaspect)].append(i);
    }
    const QSet<int> tousPalais = Palais(QStringLiteral("S0,P0"));

    QStringList defauts;
    // La lecture parcourt un bloc de la première règle trouvée à la première d'un autre bloc : un
    // bloc coupé perd ce qui suit la coupure. Les combinaisons de période forment un seul bloc.
    QSet<QString> blocsVus;
    QString precedent;
    for (qsizetype i = 0; i < regles.size(); ++i)
    {
        const Regle& r = regles[i];
        const QString bloc = r.sorte == 1 || r.sorte == 2
                                 ? QStringLiteral("%1/%2").arg(r.sorte).arg(lues[i].secteur)
                                 : QString::number(r.sorte);
        if (bloc != precedent && blocsVus.contains(bloc))
            defauts << QStringLiteral("%1 : le bloc %2 reprend après une coupure").arg(r.ordre).arg(bloc);
        blocsVus.insert(bloc);
        precedent = bloc;
    }

    for (qsizetype i = 0; i < regles.size(); ++i)
    {
        const Regle& r = regles[i];
        const Lue& l = lues[i];
        const QString lieu = QString::number(r.ordre) + QStringLiteral(" : ");
        // Seules les significations et les combinaisons de période consultent leur exclusion.
        if (!l.exclus.isEmpty() && r.sorte != 2 && r.sorte != 3)
            defauts << lieu + QStringLiteral("exclusion jamais lue dans la sorte %1").arg(r.sorte);
        else
            for (const QString& e : l.exclus)
            {
                // Avant une signification, la lecture a retenu une règle de secteur du même secteur
                // et les significations précédentes de ce secteur ; avant une combinaison, les
                // combinaisons précédentes qui valent pour le même secteur.
                auto retenueAvant = [&](qsizetype j)
                {
                    const Regle& x = regles[j];
                    const QString& s = lues[j].secteur;
                    if (r.sorte == 2)
                        return s == l.secteur && (x.sorte == 1 || (x.sorte == 2 && x.ordre < r.ordre));
                    return x.sorte == 3 && x.ordre < r.ordre &&
                           (s.isEmpty() || l.secteur.isEmpty() || s == l.secteur);
                };
                const QVector<qsizetype> candidates = porteurs.value(e);
                if (std::none_of(candidates.cbegin(), candidates.cend(), retenueAvant))
                    defauts << lieu +
                                   QStringLiteral("exclut %1, qu'aucune règle lue avant ne retient").arg(e);
            }
        if (r.sorte != 1 && r.sorte != 2)
            continue;
        // Un jeton de palais après un astre n'est plus lu : la règle ne vaut jamais.
        const QStringList jetons = r.combinaison.split(u',', Qt::SkipEmptyParts);
        const auto premierAstre =
            std::find_if(jetons.cbegin(), jetons.cend(), [](const QString& j) { return j.startsWith(u'A'); });
        if (std::any_of(premierAstre, jetons.cend(), [](const QString& j) { return j.startsWith(u'P'); }))
            defauts << lieu + QStringLiteral("palais nommé après un astre");
        if (l.astres.size() == 1 && !NommeAstre(r.texte, l.astres.first().mid(1).toInt(), noms))
            defauts << lieu + QStringLiteral("ne nomme pas son astre %1").arg(l.astres.first());
        // Une seule règle de secteur s'imprime, la première qui convient : une règle plus générale
        // (moins d'astres, autant de palais ou plus) lue avant la masque toujours.
        if (r.sorte == 1)
            for (qsizetype j = 0; j < i; ++j)
            {
                const Lue& g = lues[j];
                if (regles[j].sorte == 1 && g.secteur == l.secteur && g.palais.contains(l.palais) &&
                    std::all_of(g.astres.cbegin(), g.astres.cend(),
                                [&](const QString& a) { return l.astres.contains(a); }))
                {
                    defauts << lieu + QStringLiteral("masquée par la règle %1, plus générale")
                                          .arg(regles[j].ordre);
                    break;
                }
            }
        // Une signification propre à certains palais précède la règle générale de ses astres, qui
        // l'exclut : sinon les deux textes s'impriment ensemble.
        if (r.sorte == 2 && l.palais != tousPalais)
        {
            bool remplacee = false;
            for (qsizetype j = i + 1; j < regles.size() && !remplacee; ++j)
                remplacee = regles[j].sorte == 2 && lues[j].secteur == l.secteur &&
                            lues[j].astres == l.astres && lues[j].palais == tousPalais &&
                            lues[j].exclus.contains(QString::number(r.numaspect));
            if (!remplacee)
                defauts << lieu + QStringLiteral(
                                      "variante de palais qu'aucune règle générale ne suit en l'excluant");
        }
        // Deux significations des mêmes astres dont les palais se recouvrent : la seconde exclut la
        // première, sinon les deux textes s'impriment dans les palais communs.
        if (r.sorte == 2)
            for (qsizetype j = 0; j < i; ++j)
                if (regles[j].sorte == 2 && lues[j].secteur == l.secteur && lues[j].astres == l.astres &&
                    lues[j].palais.intersects(l.palais) &&
                    !l.exclus.contains(QString::number(regles[j].numaspect)))
                    defauts << lieu + QStringLiteral("recouvre la règle %1 des mêmes astres sans l'exclure")
                                          .arg(regles[j].ordre);
        // Le texte de plusieurs astres réunis dit ce que dirait chacun : la règle simple de chacun,
        // variantes de palais comprises, l'exclut là où les deux valent, sinon tout se dit deux fois.
        if (r.sorte == 2 && l.astres.size() > 1)
            for (qsizetype j = 0; j < regles.size(); ++j)
            {
                const Lue& s = lues[j];
                if (regles[j].sorte == 2 && s.secteur == l.secteur && s.astres.size() == 1 &&
                    l.astres.contains(s.astres.first()) && s.palais.intersects(l.palais) &&
                    !s.exclus.contains(QString::number(r.numaspect)))
                    defauts << lieu + QStringLiteral("couple que la règle simple %1 n'exclut pas")
                                          .arg(regles[j].ordre);
            }
    }
    return defauts;
}

// Règles simples gardées avec le texte du couple : elles ajoutent ce qu'il ne dit pas, sans le
// contredire.
const struct
{
    int couple;
    int simple;
    const char* raison;
} kSimplesGardees[] = {
    {10440, 10430,
     "au Destin, le Gardien des Biens dit un caractère prudent et retiré ; le couple avec le Cheval "
     "Céleste, la fortune gagnée en voyage"},
};

TEST(OrdreAspects, LesReglesLivreesSeSuiventCommeLaLectureLeSuppose)
{
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                           plateforme::BaseDonnees::Mode::LectureSeule)
                    .ok());
    QHash<int, QString> noms;
    {
        auto astres = plateforme::Recordset::ouvre(base, QStringLiteral("ASTRES"));
        ASSERT_TRUE(astres.ok());
        plateforme::Recordset& lignes = astres.valeur();
        for (lignes.MoveFirst(); !lignes.estEOF(); lignes.MoveNext())
            noms.insert(lignes["numAstre"].toInt(), lignes["nomFrancaisAstre"].toString());
    }
    ASSERT_EQ(noms.size(), 114);
    QVector<Regle> regles;
    auto aspects = plateforme::Recordset::ouvre(base, QStringLiteral("ASPECTS"));
    ASSERT_TRUE(aspects.ok());
    plateforme::Recordset& lignes = aspects.valeur();
    for (lignes.MoveFirst(); !lignes.estEOF(); lignes.MoveNext())
        regles.append({lignes["Ordre"].toInt(), lignes["TypeAspect"].toInt(), lignes["numaspect"].toInt(),
                       lignes["combinaison"].toString(), lignes["Exclusion"].toString(),
                       lignes["Description"].toString()});
    std::sort(regles.begin(), regles.end(), [](const Regle& a, const Regle& b) { return a.ordre < b.ordre; });
    ASSERT_GT(regles.size(), 1000);
    QStringList defauts = DefautsOrdre(regles, noms);
    for (const auto& gardee : kSimplesGardees)
    {
        const QString defaut = QStringLiteral("%1 : couple que la règle simple %2 n'exclut pas")
                                   .arg(gardee.couple)
                                   .arg(gardee.simple);
        EXPECT_EQ(defauts.removeAll(defaut), 1) << "exception devenue inutile : " << gardee.raison;
    }
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

TEST(OrdreAspects, ChaqueDefautEstVu)
{
    const QHash<int, QString> noms{
        {5, "Maladie"}, {63, "Lune"}, {104, "Empereur Pourpre"}, {112, "Lune Céleste"}};
    // Un bloc correct : règles de secteur de la plus précise à la plus générale, couple que les règles
    // simples de ses astres excluent, variante de palais d'une signification puis règle générale qui
    // l'exclut, combinaisons.
    const QVector<Regle> correctes{
        {1100, 1, 1100, "S1,P3,A104,A63", "", "L'Empereur Pourpre et la Lune au Tigre."},
        {1101, 1, 1101, "S1,P0,A104", "", "L'Empereur Pourpre règne."},
        {1990, 2, 1990, "S1,P0,A104,A63", "", "L'Empereur Pourpre et la Lune réunis."},
        {2000, 2, 2000, "S1,P3,P7,A63", "1990", "La Lune au Tigre éclaire."},
        {2001, 2, 2001, "S1,P0,A63", "2000,1990", "%63% veille."},
        {2002, 2, 2002, "S1,P0,A104", " 1100 ,1990", "%104% au Destin."},
        {5000, 3, 5000, "N0-A0-VS1,A63", "", "Combinaison."},
        {5001, 3, 5001, "N0-A0-A104", "", "Combinaison de tout secteur."},
        {5002, 3, 5002, "N0-A0-VS1,A104", "5000,5001", "Combinaison qui en remplace deux."},
    };
    EXPECT_TRUE(DefautsOrdre(correctes, noms).isEmpty())
        << DefautsOrdre(correctes, noms).join(u'\n').toStdString();
    const struct
    {
        const char* cas;
        int rang; // la règle changée
        Regle remplacante;
        const char* defaut;
    } cas[] = {
        {"rang exclu inconnu", 2001, {2001, 2, 2001, "S1,P0,A63", "1999", "La Lune."}, "2001 : exclut 1999"},
        {"rang exclu qui vient après",
         2001,
         {2001, 2, 2001, "S1,P0,A63", "2000,2002", "La Lune."},
         "2001 : exclut 2002"},
        {"rang exclu d'un autre secteur",
         2002,
         {2002, 2, 2002, "S2,P0,A104", "2000", "L'Empereur Pourpre."},
         "2002 : exclut 2000"},
        {"combinaison exclue d'un autre secteur",
         5002,
         {5002, 3, 5002, "N0-A0-VS2,A104", "5000", "Texte."},
         "5002 : exclut 5000"},
        {"exclusion d'une règle de secteur",
         1100,
         {1100, 1, 1100, "S1,P0,A104", "2000", "L'Empereur Pourpre."},
         "1100 : exclusion jamais lue"},
        {"variante de palais que la règle générale n'exclut pas",
         2001,
         {2001, 2, 2001, "S1,P0,A63", "", "La Lune."},
         "2000 : variante de palais"},
        {"palais après l'astre",
         2000,
         {2000, 2, 2000, "S1,A63,P3", "", "La Lune."},
         "2000 : palais nommé après un astre"},
        {"texte qui ne nomme que la Lune Céleste",
         2001,
         {2001, 2, 2001, "S1,P0,A63", "2000,1990", "La Lune Céleste."},
         "2001 : ne nomme pas son astre A63"},
        {"texte qui nomme un autre astre",
         2002,
         {2002, 2, 2002, "S1,P0,A104", "", "%5% au Destin."},
         "2002 : ne nomme pas son astre A104"},
        {"signification d'un autre secteur entre deux du même",
         2001,
         {2001, 2, 2001, "S3,P0,A5", "", "La Maladie."},
         "2002 : le bloc 2/S1 reprend après une coupure"},
        {"règle de secteur après une plus générale",
         1100,
         {1100, 1, 1100, "S1,P0", "", "Le Destin."},
         "1101 : masquée par la règle 1100"},
        {"couple qu'une règle simple n'exclut pas",
         2002,
         {2002, 2, 2002, "S1,P0,A104", " 1100 ,", "%104% au Destin."},
         "1990 : couple que la règle simple 2002 n'exclut pas"},
        {"deux variantes de palais qui se recouvrent sans s'exclure",
         2001,
         {2001, 2, 2001, "S1,P3,P5,A63", "", "La Lune au Tigre ou au Dragon."},
         "2001 : recouvre la règle 2000 des mêmes astres sans l'exclure"},
        {"couple que la variante de palais n'exclut pas",
         2000,
         {2000, 2, 2000, "S1,P3,P7,A63", "", "La Lune au Tigre éclaire."},
         "1990 : couple que la règle simple 2000 n'exclut pas"},
        {"nom en minuscules", 2001, {2001, 2, 2001, "S1,P0,A63", "2000,1990", "La lune veille."}, ""},
    };
    for (const auto& c : cas)
    {
        QVector<Regle> regles = correctes;
        std::replace_if(
            regles.begin(), regles.end(), [&](const Regle& r) { return r.ordre == c.rang; }, c.remplacante);
        const QString defauts = DefautsOrdre(regles, noms).join(u'\n');
        if (*c.defaut == '\0')
            EXPECT_TRUE(defauts.isEmpty()) << c.cas << " : " << defauts.toStdString();
        else
            EXPECT_TRUE(defauts.contains(QString::fromUtf8(c.defaut)))
                << c.cas << " : " << defauts.toStdString();
    }
}

} // namespace
