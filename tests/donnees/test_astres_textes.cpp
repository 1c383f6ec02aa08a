// Les textes des fiches d'astres que les rapports, l'inspecteur du thème et la liste des astres
// impriment : un texte réel pour chaque astre, jamais deux fois le même, des marques d'astre %n%
// valides, et la forme que chaque lecteur attend.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"
#include "textes_livres.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace
{

constexpr int nombreAstres = 114;

// Riche : fragment de texte riche passé par le marquage des noms d'astres (accolades et commandes
// permises). Marque : texte simple où %n% est permis. Brut : texte simple imprimé tel quel.
enum class Forme
{
    Riche,
    Marque,
    Brut
};

struct Champ
{
    const char* nom;
    Forme forme;
};

const Champ champsFiche[] = {{"DescMeta", Forme::Riche},
                             {"Decription", Forme::Riche},
                             {"PartieCorps", Forme::Brut},
                             {"Aliments", Forme::Marque},
                             {"Objets", Forme::Marque}};

// Texte de chaque champ, par numéro d'astre.
using Fiche = std::map<QString, QString>;
using Fiches = std::map<int, Fiche>;

// Les commandes de texte riche que ces textes peuvent porter.
bool commandeConnue(const QString& mot)
{
    static const QStringList connues{"par", "b", "b0", "i", "i0", "ul", "ul0"};
    return connues.contains(mot);
}

// Chaque "%" ouvre une marque %n% avec n de 1 à 114.
bool marquesValides(const QString& texte)
{
    static const QRegularExpression marque("^%([0-9]{1,3})%");
    for (qsizetype i = texte.indexOf('%'); i >= 0; i = texte.indexOf('%', i))
    {
        const QRegularExpressionMatch m = marque.match(QStringView(texte).mid(i));
        if (!m.hasMatch())
            return false;
        const int n = m.captured(1).toInt();
        if (n < 1 || n > nombreAstres)
            return false;
        i += m.capturedLength();
    }
    return true;
}

// Accolades équilibrées, et chaque barre oblique inverse ouvre une commande connue.
bool texteRicheBienForme(const QString& texte)
{
    int profondeur = 0;
    for (qsizetype i = 0; i < texte.size(); ++i)
    {
        const QChar c = texte[i];
        if (c == '{')
            ++profondeur;
        else if (c == '}' && --profondeur < 0)
            return false;
        else if (c == '\\')
        {
            qsizetype fin = i + 1;
            while (fin < texte.size() && texte[fin].isLetterOrNumber() && texte[fin].unicode() < 0x80)
                ++fin;
            if (!commandeConnue(texte.mid(i + 1, fin - i - 1)))
                return false;
            i = fin - 1;
        }
    }
    return profondeur == 0;
}

QStringList defautsTexte(const QString& texte, Forme forme)
{
    if (texte.trimmed().isEmpty())
        return {"vide"};
    QStringList defauts;
    static const QRegularExpression provisoire("à venir|à compléter|lorem|\\btodo\\b",
                                               QRegularExpression::CaseInsensitiveOption);
    if (texte.contains(provisoire))
        defauts << "provisoire";
    if (forme == Forme::Brut ? texte.contains('%') : !marquesValides(texte))
        defauts << "marque";
    if (forme == Forme::Riche ? !texteRicheBienForme(texte)
                              : texte.contains('\\') || texte.contains('{') || texte.contains('}'))
        defauts << "texte riche";
    return defauts;
}

// Les défauts de toutes les fiches, chacun écrit « champ n : nature ».
QStringList defautsFiches(const Fiches& fiches)
{
    QStringList defauts;
    for (const Champ& champ : champsFiche)
    {
        std::map<QString, int> premierPorteur;
        for (const auto& [numero, fiche] : fiches)
        {
            const auto it = fiche.find(champ.nom);
            const QString texte = it == fiche.end() ? QString() : it->second;
            const QString lieu = QStringLiteral("%1 %2 : ").arg(champ.nom).arg(numero);
            for (const QString& d : defautsTexte(texte, champ.forme))
                defauts << lieu + d;
            const auto [deja, nouveau] = premierPorteur.emplace(texte.simplified(), numero);
            if (!nouveau && !texte.trimmed().isEmpty())
                defauts << lieu + QStringLiteral("double de %1").arg(deja->second);
        }
    }
    return defauts;
}

Fiches fichesLivrees()
{
    plateforme::BaseDonnees base;
    Fiches fiches;
    const bool ouverte = base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                                    plateforme::BaseDonnees::Mode::LectureSeule)
                             .ok();
    EXPECT_TRUE(ouverte);
    if (!ouverte)
        return fiches;
    auto astres = plateforme::Recordset::ouvre(base, "ASTRES");
    EXPECT_TRUE(astres.ok());
    if (!astres.ok())
        return fiches;
    plateforme::Recordset& r = astres.valeur();
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
        for (const Champ& champ : champsFiche)
            fiches[r["numAstre"].toInt()][champ.nom] = r[champ.nom].toString();
    return fiches;
}

TEST(TextesAstres, ChaqueAstreASaFicheComplete)
{
    const Fiches fiches = fichesLivrees();
    ASSERT_EQ(fiches.size(), std::size_t(nombreAstres));
    EXPECT_EQ(fiches.begin()->first, 1);
    EXPECT_EQ(fiches.rbegin()->first, nombreAstres);
    const QStringList defauts = defautsFiches(fiches);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

// Deux fiches correctes, qui portent déjà marques, paragraphes et gras.
Fiches fichesCorrectes()
{
    return {
        {1,
         {{"DescMeta", "Lumière reçue en retour d'un bienfait."},
          {"Decription", "Faveurs des supérieurs ; se lit avec %86%. \\par Avec {\\b %114%} elle s'élève."},
          {"PartieCorps", "Les yeux ; le foie."},
          {"Aliments", "Thé vert, prunes."},
          {"Objets", "Lettres de recommandation, comme %1%."}}},
        {2,
         {{"DescMeta", "Le savoir est un dépôt à transmettre."},
          {"Decription", "Intelligence et étude ; compagnon de %36%."},
          {"PartieCorps", "Le cerveau ; les reins."},
          {"Aliments", "Haricots noirs, noix."},
          {"Objets", "Livres et pinceaux."}}}};
}

TEST(TextesAstres, FichesCorrectesSansDefaut)
{
    EXPECT_TRUE(defautsFiches(fichesCorrectes()).isEmpty())
        << defautsFiches(fichesCorrectes()).join('\n').toStdString();
}

struct CasDefaut
{
    const char* champ;
    QString texte;
    const char* defautAttendu;
};

// Chaque défaut posé sur l'astre 2 est rapporté, et lui seul.
TEST(TextesAstres, ChaqueDefautEstRapporte)
{
    const CasDefaut cas[] = {
        {"Decription", "", "Decription 2 : vide"},
        {"PartieCorps", "   ", "PartieCorps 2 : vide"},
        {"Aliments", "Texte à venir.", "Aliments 2 : provisoire"},
        {"DescMeta", "Lorem ipsum dolor.", "DescMeta 2 : provisoire"},
        {"Decription", "Rien ici, TODO.", "Decription 2 : provisoire"},
        {"Decription", "Avec %115% au même palais.", "Decription 2 : marque"},
        {"Decription", "Avec %0% au même palais.", "Decription 2 : marque"},
        {"Objets", "Dans 80 % des thèmes.", "Objets 2 : marque"},
        {"Decription", "Compagnon de %36", "Decription 2 : marque"},
        {"Aliments", "Riz, %3a% et thé.", "Aliments 2 : marque"},
        {"PartieCorps", "Les yeux, comme %64%.", "PartieCorps 2 : marque"},
        {"Decription", "Intelligence {\\b et étude.", "Decription 2 : texte riche"},
        {"DescMeta", "Savoir transmis}.", "DescMeta 2 : texte riche"},
        {"Decription", "Rangé dans C:\\astres.", "Decription 2 : texte riche"},
        {"Aliments", "Riz {\\b gluant}.", "Aliments 2 : texte riche"},
        {"PartieCorps", "Le foie \\par les yeux.", "PartieCorps 2 : texte riche"},
        {"Objets", "Lettres de recommandation, comme %1%.", "Objets 2 : double de 1"},
        {"Decription", " Faveurs des supérieurs ; se lit avec %86%. \\par  Avec {\\b %114%} elle s'élève.",
         "Decription 2 : double de 1"},
    };
    for (const CasDefaut& c : cas)
    {
        Fiches fiches = fichesCorrectes();
        fiches[2][c.champ] = c.texte;
        EXPECT_EQ(defautsFiches(fiches), QStringList{c.defautAttendu}) << c.texte.toStdString();
    }
}

TEST(TextesAstres, ChampAbsentCommeVide)
{
    Fiches fiches = fichesCorrectes();
    fiches[1].erase("Objets");
    EXPECT_EQ(defautsFiches(fiches), QStringList{"Objets 1 : vide"});
}

// Une fiche est imprimée sous chaque palais où l'astre se tient : sa description ne parle pas d'un
// palais comme du sien (ce qu'il y donne va à la signification de ce secteur), et deux textes ne se
// copient pas : ni deux textes métaphysiques ouverts par les trois mêmes mots, ni huit mots de suite
// communs à deux textes, noms d'astres ôtés, car un modèle dont on change le nom se trahit ainsi.
using textes_livres::kMotsDeSuite;
using textes_livres::Mots;
constexpr int motsDOuverture = 3;

struct Lecture
{
    Fiches fiches;
    QStringList nomsAstres; // du plus long au plus court, pour qu'un nom n'en ampute pas un autre
    QStringList nomsPalais;
};

// « à la Personnalité », « au palais du Destin », « dans celui de l'Amour », « gardant la Santé » :
// le palais nommé comme le lieu de l'astre. Les noms de palais gardent leur majuscule, ce qui les
// sépare des mots communs.
QRegularExpression PalaisCommeLieu(const QStringList& nomsPalais)
{
    QStringList noms;
    for (const QString& nom : nomsPalais)
        noms << QRegularExpression::escape(nom);
    return QRegularExpression(
        QStringLiteral(
            "(?i:\\b(?:à|au|aux|dans|en|gardant)\\s+(?:(?:le|les|celui)\\s+)?(?:(?:palais|secteur)\\s+)?"
            "(?:de\\s+la\\s+|de\\s+l'|de\\s+l’|du\\s+|des\\s+|la\\s+|l'|l’)?)(%1)\\b")
            .arg(noms.join('|')),
        QRegularExpression::UseUnicodePropertiesOption);
}

// Chaque défaut est écrit « champ n : nature » ; un défaut entre deux astres les nomme tous deux.
struct DefautLecture
{
    int astre;
    int autre; // 0 pour un défaut propre à l'astre
    QString texte;
};

QVector<DefautLecture> defautsLecture(const Lecture& l)
{
    QVector<DefautLecture> defauts;
    const QRegularExpression lieu = PalaisCommeLieu(l.nomsPalais);
    for (const auto& [numero, fiche] : l.fiches)
    {
        const QRegularExpressionMatch m = lieu.match(fiche.at("Decription"));
        if (m.hasMatch())
            defauts.append({numero, 0,
                            QStringLiteral("Decription %1 : « %2 » parle d'un palais comme du sien")
                                .arg(numero)
                                .arg(m.captured())});
    }
    QHash<QString, int> ouvertures;
    for (const auto& [numero, fiche] : l.fiches)
    {
        const QString debut = Mots(fiche.at("DescMeta"), {}).mid(0, motsDOuverture).join(' ');
        const auto vu = ouvertures.constFind(debut);
        if (vu != ouvertures.cend())
            defauts.append({numero, vu.value(),
                            QStringLiteral("DescMeta %1 : s'ouvre comme celui de %2 (« %3 »)")
                                .arg(numero)
                                .arg(vu.value())
                                .arg(debut)});
        else
            ouvertures.insert(debut, numero);
    }
    QHash<QString, std::pair<QString, int>> premierPorteur; // suite de mots → champ et astre
    for (const char* champ : {"Decription", "DescMeta"})
        for (const auto& [numero, fiche] : l.fiches)
        {
            const QStringList mots = Mots(fiche.at(champ), l.nomsAstres);
            QSet<QString> dejaSignales;
            for (qsizetype i = 0; i + kMotsDeSuite <= mots.size(); ++i)
            {
                const QString suite = mots.mid(i, kMotsDeSuite).join(' ');
                const auto vu = premierPorteur.constFind(suite);
                if (vu == premierPorteur.cend())
                    premierPorteur.insert(suite, {champ, numero});
                else if (vu->second != numero || vu->first != champ)
                {
                    const QString source = vu->first + ' ' + QString::number(vu->second);
                    if (dejaSignales.contains(source))
                        continue;
                    dejaSignales.insert(source);
                    defauts.append({numero, vu->second,
                                    QStringLiteral("%1 %2 : « %3 » déjà écrit dans %4")
                                        .arg(champ)
                                        .arg(numero)
                                        .arg(suite, source)});
                }
            }
        }
    return defauts;
}

Lecture lectureLivree()
{
    Lecture l{fichesLivrees(), {}, {"Destin"}};
    plateforme::BaseDonnees base;
    const bool ouverte = base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                                    plateforme::BaseDonnees::Mode::LectureSeule)
                             .ok();
    EXPECT_TRUE(ouverte);
    if (!ouverte)
        return l;
    l.nomsAstres = textes_livres::NomsAstres(base);
    auto secteurs = plateforme::Recordset::ouvre(base, "SECTEUR");
    EXPECT_TRUE(!l.nomsAstres.isEmpty() && secteurs.ok());
    if (!secteurs.ok())
        return l;
    for (secteurs.valeur().MoveFirst(); !secteurs.valeur().estEOF(); secteurs.valeur().MoveNext())
        l.nomsPalais << secteurs.valeur()["Nom"].toString();
    return l;
}

// Les astres dont les textes n'ont pas encore été récrits : la vérification passe leurs défauts et
// ceux qu'ils partagent avec un autre astre. Chacun doit garder au moins un défaut, sinon il sort
// de cette liste.
const QSet<int> astresEnAttente{};

TEST(TextesAstres, ChaqueFicheSeLitDansTousLesPalaisSansModele)
{
    const Lecture l = lectureLivree();
    ASSERT_EQ(l.fiches.size(), std::size_t(nombreAstres));
    ASSERT_EQ(l.nomsAstres.size(), nombreAstres);
    ASSERT_GT(l.nomsPalais.size(), 12);
    QStringList fautes;
    QSet<int> astresFautifs;
    for (const DefautLecture& d : defautsLecture(l))
    {
        astresFautifs << d.astre << d.autre;
        if (!astresEnAttente.contains(d.astre) && !astresEnAttente.contains(d.autre))
            fautes << d.texte;
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join('\n').toStdString();
    for (int astre : astresEnAttente)
        EXPECT_TRUE(astresFautifs.contains(astre))
            << "l'astre " << astre << " n'a plus de défaut : qu'il sorte de la liste d'attente";
}

// Chaque défaut, posé sur une fiche d'essai, est vu ; sept mots communs et un mot courant qui porte
// le nom d'un palais ne le sont pas.
TEST(TextesAstres, ChaqueDefautDeLectureEstVu)
{
    const QStringList nomsAstres{"Grâce Lumineuse", "Lettré"};
    const QStringList nomsPalais{"Destin", "Personnalité", "Amour", "Santé"};
    const QString meta1 = "Lumière qui revient à celui qui a donné, et dette ancienne réglée.";
    const QString desc1 =
        "Faveurs des supérieurs, recommandation d'un protecteur et récompense d'un travail.";
    const struct
    {
        const char* cas;
        const char* champ;
        QString texte;
        const char* defaut; // vide : aucun défaut attendu
    } cas[] = {
        {"à la Personnalité", "Decription", "Esprit curieux. À la Personnalité, il fait un savant.",
         "« À la Personnalité »"},
        {"au palais du Destin", "Decription", "Esprit curieux ; au palais du Destin, il fait un savant.",
         "« au palais du Destin »"},
        {"dans celui de l'Amour", "Decription", "Il éclaire l'étude ; dans celui de l'Amour, un savant.",
         "« dans celui de l'Amour »"},
        {"mot courant", "Decription", "Il donne le goût de l'étude, à l'amour du savoir et à la santé.", ""},
        {"même ouverture", "DescMeta", "Lumière qui revient toujours, mais autrement dit.",
         "DescMeta 2 : s'ouvre comme celui de 1"},
        {"modèle au nom changé", "Decription",
         "Faveurs des supérieurs, recommandation d'un protecteur et récompense d'un labeur.",
         "Decription 2 : « faveurs des supérieurs recommandation d un protecteur et »"},
        {"d'un champ à l'autre", "Decription", "Il dit : celui qui a donné, et dette ancienne réglée enfin.",
         "déjà écrit dans Decription 2"},
        {"nom d'astre ôté", "Decription",
         "Faveurs des supérieurs, recommandation d'un protecteur Lettré et récompense d'un labeur.",
         "Decription 2 : « faveurs des supérieurs recommandation"},
        {"sept mots communs", "Decription", "Faveurs des supérieurs, recommandation d'un protecteur, gain.",
         ""},
    };
    for (const auto& c : cas)
    {
        Lecture l{{{1, {{"DescMeta", meta1}, {"Decription", desc1}}},
                   {2, {{"DescMeta", "Savoir reçu, dépôt à transmettre."}, {"Decription", "Étude posée."}}}},
                  nomsAstres,
                  nomsPalais};
        l.fiches[2][c.champ] = c.texte;
        QStringList defauts;
        for (const DefautLecture& d : defautsLecture(l))
            defauts << d.texte;
        const QString tous = defauts.join('\n');
        if (*c.defaut == '\0')
            EXPECT_TRUE(defauts.isEmpty()) << c.cas << " : " << tous.toStdString();
        else
            EXPECT_TRUE(defauts.size() == 1 && tous.contains(QString::fromUtf8(c.defaut)))
                << c.cas << " : " << tous.toStdString();
    }
}

} // namespace
