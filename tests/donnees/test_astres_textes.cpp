// Les textes des fiches d'astres que les rapports, l'inspecteur du thème et la liste des astres
// impriment : un texte réel pour chaque astre, jamais deux fois le même, des marques d'astre %n%
// valides, et la forme que chaque lecteur attend.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QRegularExpression>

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

} // namespace
