// Les marques des textes de lecture livrés (docs/lectures.md) : chaque phrase dit ce qu'elle affirme
// et ce qu'elle demande au thème, chaque astre autre que celui du texte n'est nommé que sous une
// condition qui le cite, aucun nom d'astre n'est écrit en toutes lettres, chaque axe est tranché
// des deux côtés ; et chaque copie de l'année d'étude a son texte dans chaque secteur.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/MarquesLecture.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

using texte::Condition;

// Les noms d'un astre tels qu'un texte pourrait les écrire en toutes lettres.
struct NomAstre
{
    int numero;
    QString nom;
    // True for the French name, which is excused when it stands alone at the head of a sentence;
    // the other name never is.
    bool francais;
    // Built from nom when the aggregate is initialised, which works because nom is declared before
    // motif; the name is escaped so its characters match literally, and the lookarounds refuse a
    // letter on either side, so « Maladie » is not found inside « Maladies ».
    QRegularExpression motif = QRegularExpression(
        QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(nom) + QStringLiteral("(?!\\p{L})"));
};

// Ce qu'il faut savoir des astres pour juger un texte : leurs noms, du plus long au plus court, et
// ceux qui ont un degré d'éclat dans au moins un palais.
struct Astres
{
    // Must be sorted longest first, because each name is blanked out of the sentence once checked,
    // and a shorter name inside a longer one must not be reported a second time.
    QVector<NomAstre> noms;
    // Numbers of the astres having a positive value in at least one of the columns 1 to 12 of
    // ASTRES.
    QSet<int> avecEclat;
};

// Les défauts d'un texte de lecture. sujets : les astres que le texte nomme librement.
QStringList DefautsTexte(const QString& source, const QString& texte, const QSet<int>& sujets,
                         const QSet<QString>& axes, const Astres& astres, bool groupe)
{
    QStringList defauts;
    const auto defaut = [&](const QString& quoi) { defauts << source + QStringLiteral(" : ") + quoi; };
    // An empty or blank field has nothing to check and yields no defect.
    if (texte.trimmed().isEmpty())
        return defauts;
    // The parser's own defects come first, then those found phrase by phrase.
    const texte::TexteLecture lu = texte::AnalyseLecture(texte);
    for (const QString& d : lu.defauts)
        defaut(d);
    static const QRegularExpression marque(QStringLiteral("%(\\d{1,3})%"));
    for (const texte::Phrase& p : lu.phrases)
    {
        QString phrase;
        for (const texte::Morceau& m : p.morceaux)
            phrase += m.texte;
        const QString debut = phrase.left(50);
        // An unmarked phrase gets only this defect; none of its names or conditions are checked.
        if (!p.marquee)
        {
            defaut(QStringLiteral("texte hors de toute phrase marquée : « %1 »").arg(debut));
            continue;
        }
        // An empty axis means the phrase takes no side; any other axis must come from the AXES
        // table.
        if (!p.axe.isEmpty() && !axes.contains(p.axe))
            defaut(QStringLiteral("axe inconnu « %1 »").arg(p.axe));
        // Un nom d'astre : sujet du texte, ou cité par une condition de sa phrase ou de son membre.
        const auto cite = [](const QVector<Condition>& conditions, int n)
        {
            // n counts as cited when a condition bears on a set of astres containing it, or asks
            // for the brightness of n itself.
            return std::any_of(conditions.cbegin(), conditions.cend(),
                               [n](const Condition& c)
                               { return (c.porteSurAstres() && c.astres.contains(n)) || c.astreEclat == n; });
        };
        for (const texte::Morceau& m : p.morceaux)
        {
            // A %n% mark is allowed if n is a subject of the text, is cited by a condition of the
            // whole phrase, or sits in a member cited by that member's own conditions.
            for (const QRegularExpressionMatch& nom : marque.globalMatch(m.texte))
            {
                const int n = nom.captured(1).toInt();
                if (!sujets.contains(n) && !cite(p.conditions, n) && !(m.membre && cite(m.conditions, n)))
                    defaut(
                        QStringLiteral("%%1% nommé sans condition qui le cite : « %2 »").arg(n).arg(debut));
            }
            // Groups skip brightness checks; an astreEclat of zero means the condition bears on
            // the subject, taken as the first element the set yields.
            for (const Condition& c : m.conditions)
                if (c.sorte == Condition::Sorte::Eclat && !groupe &&
                    !astres.avecEclat.contains(c.astreEclat ? c.astreEclat : *sujets.cbegin()))
                    defaut(QStringLiteral("condition d'éclat sur un astre sans degré : « %1 »").arg(debut));
        }
        // Same check for the phrase's own conditions, skipped when the text has no subject.
        for (const Condition& c : p.conditions)
            if (c.sorte == Condition::Sorte::Eclat && !groupe && !sujets.isEmpty() &&
                !astres.avecEclat.contains(c.astreEclat ? c.astreEclat : *sujets.cbegin()))
                defaut(QStringLiteral("condition d'éclat sur un astre sans degré : « %1 »").arg(debut));
        // Aucun nom d'astre en toutes lettres : un nom français se reconnaît à sa capitale (« la
        // Maladie », non « la maladie ») ; en tête de phrase, seul un nom de plusieurs mots compte.
        QString reste = phrase;
        // Marks become spaces so their digits are never read as words and the words around them
        // stay apart.
        reste.replace(marque, QStringLiteral(" "));
        for (const NomAstre& a : astres.noms)
        {
            // A plain substring test avoids running the regex for the many names absent from the
            // phrase.
            if (!reste.contains(a.nom))
                continue;
            for (const QRegularExpressionMatch& m : a.motif.globalMatch(reste))
            {
                // Head of sentence means only blanks before the match, or a gender mark « [ » just
                // before it, as in « [Maladie|… ».
                const bool tete = reste.left(m.capturedStart()).trimmed().isEmpty() ||
                                  reste.left(m.capturedStart()).trimmed().endsWith(u'[');
                // Example: « Maladie et guérison » at the head passes, « Il craint la Maladie »
                // does not, and « Trésor Céleste » counts even at the head because it has a space.
                if (a.francais && tete && !a.nom.contains(u' '))
                    continue;
                defaut(QStringLiteral("« %1 » écrit en toutes lettres au lieu de %%2% : « %3 »")
                           .arg(a.nom)
                           .arg(a.numero)
                           .arg(debut));
            }
            // Blanking the name after checking it keeps a shorter name it contains from matching
            // the same words.
            reste.replace(a.motif, QStringLiteral(" "));
        }
    }
    return defauts;
}

// Les astres d'une combinaison de ASPECTS (jetons « A » suivis du numéro).
QSet<int> AstresDeLaCombinaison(const QString& combinaison)
{
    // A token is « A » and up to three digits, between the start or « - » / « , » and the end or «
    // - » / « , »; for « A12-A30,S5 », 12 and 30 are kept and S5 is ignored.
    static const QRegularExpression jeton(QStringLiteral("(?:^|[-,])A(\\d{1,3})(?=,|-|$)"));
    QSet<int> astres;
    for (const QRegularExpressionMatch& m : jeton.globalMatch(combinaison))
        if (const int n = m.captured(1).toInt(); n >= 1 && n <= 114)
            astres.insert(n);
    return astres;
}

// Every case runs with astre 20 as the only subject; the expected count shows which rule each text
// breaks.
TEST(TextesLecture, ChaqueDefautEstVu)
{
    Astres astres;
    // Astre 83 has a French and a Vietnamese name, astre 5 only a French one; astre 20, the
    // subject, is the only one with brightness degrees.
    astres.noms = {{83, QStringLiteral("Trésor Céleste"), true},
                   {83, QStringLiteral("Thiên Phủ"), false},
                   {5, QStringLiteral("Maladie"), true}};
    astres.avecEclat = {20};
    const QSet<QString> axes{QStringLiteral("enfants")};
    const struct
    {
        const char* cas;
        const char* texte;
        int defauts;
    } cas[] = {
        {"juste",
         "⟦0 %20% règne.⟧ ⟦enfants+ Il promet des enfants nombreux.⟧ \\par ⟦0,ici:83 Avec %83%, il gagne.⟧",
         0},
        {"membre juste", "⟦0 %20% règne⦃ici:83/30 , et %83% ou %30% l'aident⦄.⟧", 0},
        {"texte hors phrase", "⟦0 %20% règne.⟧ Il gagne.", 1},
        {"phrase sans étiquette de sens", "⟦ici:83 Avec %83%, il gagne.⟧", 1},
        {"axe inconnu", "⟦argent+ Il gagne.⟧", 1},
        {"étiquette inconnue", "⟦0,partout Il gagne.⟧", 1},
        {"compagnon sans condition", "⟦0 Avec %83%, il gagne.⟧", 1},
        {"compagnon d'une autre condition", "⟦0,ici:30 Avec %83%, il gagne.⟧", 1},
        {"nom en toutes lettres", "⟦0,ici:83 Avec le Trésor Céleste, il gagne.⟧", 1},
        {"nom vietnamien", "⟦0,ici:83 Avec Thiên Phủ, il gagne.⟧", 1},
        {"nom commun en minuscules", "⟦0 La maladie passe.⟧", 0},
        {"nom d'un mot en tête de phrase", "⟦0 Maladie et guérison alternent.⟧", 0},
        {"nom d'un mot dans la phrase", "⟦0 Il craint la Maladie.⟧", 1},
        {"membre dans un membre", "⟦0 A ⦃ici:83 b ⦃ici:30 c⦄⦄.⟧", 1},
        {"marque par-dessus un paragraphe", "⟦0 A. \\par B.⟧", 1},
        {"éclat d'un astre sans degré", "⟦0,brillant:83 Il brille.⟧", 1},
    };
    // The defects are computed a second time only so that a failure prints them in full.
    for (const auto& c : cas)
        EXPECT_EQ(DefautsTexte(QStringLiteral("essai"), QString::fromUtf8(c.texte), {20}, axes, astres, false)
                      .size(),
                  c.defauts)
            << c.cas << " : "
            << DefautsTexte(QStringLiteral("essai"), QString::fromUtf8(c.texte), {20}, axes, astres, false)
                   .join(u'\n')
                   .toStdString();
}

// Opens the built database read-only; a test using this fixture stops in SetUp if the database
// cannot be opened.
class TextesLivres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                               plateforme::BaseDonnees::Mode::LectureSeule)
                        .ok());
    }
    // Chaque ligne de la table, par les champs donnés.
    template <typename F> void Parcourt(const char* table, F f)
    {
        auto ouvert = plateforme::Recordset::ouvre(base, QString::fromUtf8(table));
        // ASSERT_TRUE returns only from Parcourt, so the calling test goes on with whatever it has
        // gathered so far.
        ASSERT_TRUE(ouvert.ok()) << table;
        plateforme::Recordset& r = ouvert.valeur();
        for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
            f(r);
    }
    plateforme::BaseDonnees base;
};

TEST_F(TextesLivres, ChaquePhraseDitCeQuElleAffirmeEtCeQuElleDemande)
{
    QSet<QString> axes;
    Parcourt("AXES", [&](plateforme::Recordset& r) { axes.insert(r[QStringLiteral("Axe")].toString()); });
    // Fewer than 14 axes means the AXES table was not read as expected, and the side check at the
    // end would prove little.
    ASSERT_GE(axes.size(), 14);
    Astres astres;
    Parcourt("ASTRES",
             [&](plateforme::Recordset& r)
             {
                 const int n = r[QStringLiteral("numAstre")].toInt();
                 astres.noms.append({n, r[QStringLiteral("nomFrancaisAstre")].toString(), true});
                 astres.noms.append({n, r[QStringLiteral("nomChinoisAstre")].toString(), false});
                 // An astre has a brightness degree as soon as one of the twelve columns named « 1
                 // » to « 12 » is above zero.
                 for (int b = 1; b <= 12; ++b)
                     if (r[QString::number(b)].toInt() > 0)
                         astres.avecEclat.insert(n);
             });
    // The longest-first order that DefautsTexte relies on when blanking names; std::sort leaves
    // equal-length names in no set order.
    std::sort(astres.noms.begin(), astres.noms.end(),
              [](const NomAstre& a, const NomAstre& b) { return a.nom.size() > b.nom.size(); });

    QStringList defauts;
    // For each axis, the distinct sides its phrases take across every checked text.
    QHash<QString, QSet<int>> cotesDesAxes;
    const auto releveAxes = [&](const QString& texte)
    {
        for (const auto& [axe, cote] : texte::AxesDuTexte(texte))
            cotesDesAxes[axe].insert(cote);
    };
    Parcourt("ASPECTS",
             [&](plateforme::Recordset& r)
             {
                 const int sorte = r[QStringLiteral("TypeAspect")].toInt();
                 // Only these aspect types are checked; other rows are skipped.
                 if (sorte != 1 && sorte != 2 && sorte != 3 && sorte != 4 && sorte != 100)
                     return;
                 const QString combinaison = r[QStringLiteral("combinaison")].toString();
                 // By default the subjects are the « A » astres of the combination; type 4 takes
                 // the numaspect field, and type 100 reads the whole combination as one astre
                 // number.
                 QSet<int> sujets = AstresDeLaCombinaison(combinaison);
                 if (sorte == 4)
                     sujets = {r[QStringLiteral("numaspect")].toInt()};
                 if (sorte == 100)
                     sujets = {combinaison.toInt()};
                 const QString texte = r[QStringLiteral("Description")].toString();
                 defauts << DefautsTexte(QStringLiteral("ASPECTS %1").arg(r[QStringLiteral("Ordre")].toInt()),
                                         texte, sujets, axes, astres, false);
                 releveAxes(texte);
             });
    Parcourt("ASTRES",
             [&](plateforme::Recordset& r)
             {
                 const int n = r[QStringLiteral("numAstre")].toInt();
                 // Both text fields of an astre, each with the astre itself as its only subject.
                 for (const char* champ : {"Decription", "DescMeta"})
                 {
                     const QString texte = r[QString::fromLatin1(champ)].toString();
                     defauts << DefautsTexte(QStringLiteral("ASTRES %1 %2").arg(n).arg(QLatin1String(champ)),
                                             texte, {n}, axes, astres, false);
                     releveAxes(texte);
                 }
             });
    Parcourt("GROUPES",
             [&](plateforme::Recordset& r)
             {
                 QSet<int> membres;
                 // Each code loses its first character before being read as a number, so « A12,A30
                 // » gives 12 and 30.
                 for (const QString& code : r[QStringLiteral("listeAstres")].toString().split(u','))
                     membres.insert(code.mid(1).toInt());
                 for (const char* champ : {"Description", "DescripMeta"})
                 {
                     const QString texte = r[QString::fromLatin1(champ)].toString();
                     // A group text is checked with groupe set, so its brightness conditions are
                     // not checked.
                     defauts << DefautsTexte(QStringLiteral("GROUPES %1 %2")
                                                 .arg(r[QStringLiteral("numgroupe")].toString())
                                                 .arg(QLatin1String(champ)),
                                             texte, membres, axes, astres, true);
                     releveAxes(texte);
                 }
             });
    // An axis needs phrases on at least two distinct sides, gathered over all tables together.
    for (const QString& axe : axes)
        if (cotesDesAxes.value(axe).size() < 2)
            defauts << QStringLiteral("AXES : l'axe « %1 » n'a pas de phrase de chaque côté").arg(axe);
    // Les défauts en entier dans un fichier, pour qui reprend les textes.
    if (const QByteArray fichier = qgetenv("KELAN_DEFAUTS_TEXTES"); !fichier.isEmpty())
    {
        QFile f(QString::fromLocal8Bit(fichier));
        if (f.open(QIODevice::WriteOnly | QIODevice::Text))
            QTextStream(&f) << defauts.join(u'\n') << '\n';
    }
    // The failure message gives the total, but lists only the first 40 defects.
    EXPECT_TRUE(defauts.isEmpty()) << defauts.size() << " défauts :\n"
                                   << defauts.mid(0, 40).join(u'\n').toStdString();
}

// Les neuf astres que l'année d'étude replace, dans les douze secteurs : un texte de l'année chacun.
TEST_F(TextesLivres, ChaqueCopieDeLAnneeASonTexteDansChaqueSecteur)
{
    QSet<QString> presents;
    Parcourt("ASPECTS",
             [&](plateforme::Recordset& r)
             {
                 // Key « numaspect combinaison », kept only for type 4 rows whose description is
                 // not blank.
                 if (r[QStringLiteral("TypeAspect")].toInt() == 4 &&
                     !r[QStringLiteral("Description")].toString().trimmed().isEmpty())
                     presents.insert(QStringLiteral("%1 %2")
                                         .arg(r[QStringLiteral("numaspect")].toInt())
                                         .arg(r[QStringLiteral("combinaison")].toString()));
             });
    QStringList manquants;
    // Nine astres times twelve sectors gives 108 keys, each expecting a combination written
    // exactly « S » and the sector number, such as « 66 S1 ».
    for (int astre : {66, 60, 3, 76, 77, 82, 36, 9, 32})
        for (int secteur = 1; secteur <= 12; ++secteur)
            if (!presents.contains(QStringLiteral("%1 S%2").arg(astre).arg(secteur)))
                manquants << QStringLiteral("astre %1, secteur S%2").arg(astre).arg(secteur);
    EXPECT_TRUE(manquants.isEmpty()) << manquants.size() << " textes de l'année manquent :\n"
                                     << manquants.join(u'\n').toStdString();
}

} // namespace
