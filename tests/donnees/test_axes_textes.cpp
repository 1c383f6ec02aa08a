// Les marques d'axes des textes livrés : une phrase qui tranche un axe (nombre d'enfants, amis
// fidèles ou creux…) porte sa marque, du bon axe et du bon côté, pour qu'un palais n'imprime jamais
// les deux côtés ; et chaque copie de l'année d'étude a son texte dans chaque secteur.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "support/DossierEssai.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

// Des tournures qui ne se lisent que d'un côté d'un axe.
struct Indice
{
    // Axis name. A match counts as marked only inside a mark whose axis equals this string
    // exactly.
    const char* axe;
    // +1 or -1, the side the phrasing supports. It only words the defect message, since a mark of
    // either side accepts the phrasing.
    int cote;
    // Case-insensitive alternatives, searched in text whose curly apostrophes are already
    // straightened, so a pattern needs only the plain ' form.
    const char* motif;
};

// Each entry is compiled and searched over the whole text on its own, so one phrase can raise
// defects for several entries. An axis listed here must also exist in the AXES table, or every
// mark of it is reported as unknown.
const Indice kIndices[] = {
    {"enfants", 1, "enfants nombreux|nombreux enfants|descendance nombreuse|nombreuse descendance"},
    {"enfants", -1, "peu d'enfants|naissances (sont )?rares|descendance (rare|restreinte|réduite)"},
    {"fratrie", 1, "fratrie nombreuse|frères et sœurs nombreux|nombreux frères et sœurs"},
    {"fratrie", -1, "fratrie (moins nombreuse|réduite|restreinte)|peu de frères"},
    {"amis", 1, "amis fidèles|amitiés (fidèles|solides|durables)"},
    {"amis", -1, "amitiés (creuses|intéressées)|faux amis"},
    {"collaborateurs", 1, "(subordonnés|collaborateurs) (loyaux|fidèles|dévoués)"},
    {"collaborateurs", -1, "(subordonnés|collaborateurs) (infidèles|déloyaux)"},
    {"reussite", 1, "réussite précoce|succès précoce"},
    {"reussite", -1, "réussite tardive|succès tardif"},
    {"heritage", 1, "héritage (conservé|préservé|bien gardé)"},
    {"heritage", -1, "héritage (dilapidé|dissipé|perdu)|laisse filer les biens hérités"},
    {"fortune", 1, "fortune (stable|solide) qui s'accumule"},
    {"fortune", -1, "fortune instable"},
    {"lieu", 1, "ne pas trop s'éloigner des siens"},
    {"lieu", -1, "s'exercent mieux au loin|réussit loin des siens"},
    {"mariage_age", 1, "mariage précoce|se marie (tôt|jeune)"},
    {"mariage_age", -1, "mariage tardif|se marie tard"},
    {"mariage_duree", 1, "union durable|mariage durable"},
    {"mariage_duree", -1, "union rompue|mariage rompu"},
    {"autorites", 1, "protection des autorités|faveur des autorités"},
    {"autorites", -1, "méfiance des autorités|démêlés avec (la justice|les autorités)"},
    {"sante", 1, "santé (robuste|de fer)|constitution robuste"},
    {"sante", -1, "santé (fragile|délicate)|constitution fragile"},
};

// Les défauts de marques d'un texte : marque d'un axe inconnu, marque ouverte dans une autre ou
// par-dessus un « \par », fin sans début, tournure d'un axe hors d'une marque de cet axe. Le côté
// n'est pas exigé : la phrase qui tranche peut citer l'autre (« un mariage tardif, plus sûr qu'un
// mariage précoce ») ; le côté de la tournure est celui que le message propose.
QStringList DefautsMarques(const QString& source, QString texte, const QSet<QString>& axes)
{
    // Taken by value so the caller's text is untouched. Straightening U+2019 first lets "peu
    // d’enfants" match the "peu d'enfants" pattern, which is why the curly-apostrophe case yields
    // exactly one defect.
    texte.replace(QChar(0x2019), u'\'');
    QStringList defauts;
    struct Marque
    {
        // Span of the whole mark, brackets and axis prefix included, in positions of the
        // straightened text.
        qsizetype debut, fin;
        QString axe;
        int cote;
    };
    QList<Marque> marques;
    // The axis is the shortest run of non-spaces before the sign, and the body runs lazily to the
    // first closing bracket. Dot also matches newlines, so a mark may span lines. Brackets without
    // a sign and a space after the axis do not match, and the count check below catches them.
    static const QRegularExpression marque(QStringLiteral("⟦([^ ]*?)([+-]) (.*?)⟧"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& m : marque.globalMatch(texte))
    {
        // The mark is recorded before it is validated, so the count check sees it even when its
        // axis or body is faulty.
        marques.append({m.capturedStart(), m.capturedEnd(), m.captured(1), m.captured(2) == u"+" ? 1 : -1});
        if (!axes.contains(m.captured(1)))
            defauts << source + QStringLiteral(" : axe inconnu « %1 »").arg(m.captured(1));
        // Because the body stops at the first closing bracket, a nested mark shows up as an
        // opening bracket inside the body; "\par" is searched literally.
        if (m.captured(3).contains(QChar(0x27E6)) || m.captured(3).contains(QStringLiteral("\\par")))
            defauts << source +
                           QStringLiteral(" : marque qui en enferme une autre ou franchit un paragraphe");
    }
    // Either the bracket counts differ, or an opening bracket was not consumed by a well-formed
    // match. For example, "⟦enfants+ Des enfants nombreux." has one opening bracket, no closing
    // one and no match: this defect plus the unmarked "enfants nombreux" make two.
    if (texte.count(QChar(0x27E6)) != texte.count(QChar(0x27E7)) ||
        texte.count(QChar(0x27E6)) != marques.size())
        defauts << source + QStringLiteral(" : marque mal fermée");
    for (const Indice& indice : kIndices)
    {
        const QRegularExpression motif(QString::fromUtf8(indice.motif),
                                       QRegularExpression::CaseInsensitiveOption);
        for (const QRegularExpressionMatch& m : motif.globalMatch(texte))
        {
            // Containment only, side ignored. In "⟦enfants+ Des enfants nombreux, pas peu
            // d'enfants.⟧" both phrasings lie inside an enfants mark, so there is no defect.
            // "⟦amis- Il a peu d'enfants.⟧" still gives one, because the axis differs.
            const bool marquee = std::any_of(marques.cbegin(), marques.cend(),
                                             [&](const Marque& k) {
                                                 return k.debut <= m.capturedStart() &&
                                                        m.capturedEnd() <= k.fin &&
                                                        k.axe == QLatin1String(indice.axe);
                                             });
            // Each unmarked occurrence is reported separately, with the matched words and the
            // entry's own axis and side.
            if (!marquee)
                defauts << source + QStringLiteral(" : « %1 » sans sa marque %2%3")
                                        .arg(m.captured(), QLatin1String(indice.axe),
                                             indice.cote > 0 ? QStringLiteral("+") : QStringLiteral("-"));
        }
    }
    return defauts;
}

// Each case counts defects, not texts. The axis set holds only two names, so "argent" is unknown.
TEST(MarquesAxes, ChaqueDefautEstVu)
{
    const QSet<QString> axes{QStringLiteral("enfants"), QStringLiteral("amis")};
    const struct
    {
        const char* cas;
        const char* texte;
        int defauts;
    } cas[] = {
        {"marque juste", "Le palais est fécond. ⟦enfants+ Il promet des enfants nombreux.⟧", 0},
        {"sans marque", "Il promet des enfants nombreux.", 1},
        {"apostrophe courbe", "Il a peu d’enfants.", 1},
        {"l'autre côté cité dans la phrase qui tranche",
         "⟦enfants+ Des enfants nombreux, pas peu d'enfants.⟧", 0},
        {"mauvais axe", "⟦amis- Il a peu d'enfants.⟧", 1},
        {"axe inconnu", "⟦argent+ Il gagne.⟧", 1},
        {"marque ouverte", "⟦enfants+ Des enfants nombreux.", 2},
        {"par-dessus un paragraphe", "⟦amis+ Amis fidèles.\\par Encore.⟧", 1},
    };
    // The case label is streamed so a failure names the text that gave the wrong count.
    for (const auto& c : cas)
        EXPECT_EQ(DefautsMarques(QStringLiteral("essai"), QString::fromUtf8(c.texte), axes).size(), c.defauts)
            << c.cas;
}

class TextesLivres : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body, so no test reads an unopened database.
    void SetUp() override
    {
        ASSERT_TRUE(base.ouvre(QDir(DossierEssai::donneesConstruites()).filePath("Kelan.dlg"),
                               plateforme::BaseDonnees::Mode::LectureSeule)
                        .ok());
    }
    // Chaque ligne de la table, par les champs donnés.
    template <typename F> void Parcourt(const char* table, F f)
    {
        // A failed ASSERT in this helper returns only from Parcourt, and the calling test goes on
        // with what it has gathered. The table name tells which open failed.
        auto ouvert = plateforme::Recordset::ouvre(base, QString::fromUtf8(table));
        ASSERT_TRUE(ouvert.ok()) << table;
        plateforme::Recordset& r = ouvert.valeur();
        // Every row is visited once from the first, and the callback reads fields by name.
        for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
            f(r);
    }
    plateforme::BaseDonnees base;
};

TEST_F(TextesLivres, ChaqueAffirmationDUnAxePorteSaMarque)
{
    QSet<QString> axes;
    // Marks are judged against the delivered AXES table, not against kIndices.
    Parcourt("AXES", [&](plateforme::Recordset& r) { axes.insert(r[QStringLiteral("Axe")].toString()); });
    // Guards against an empty or truncated AXES table, which would turn every mark into an
    // unknown-axis defect.
    ASSERT_GE(axes.size(), 12);
    QStringList defauts;
    Parcourt("ASPECTS",
             [&](plateforme::Recordset& r)
             {
                 // Each source label carries the row's key, so a defect points to the row holding
                 // the faulty text.
                 defauts << DefautsMarques(
                     QStringLiteral("ASPECTS %1").arg(r[QStringLiteral("Ordre")].toInt()),
                     r[QStringLiteral("Description")].toString(), axes);
             });
    Parcourt("ASTRES",
             [&](plateforme::Recordset& r)
             {
                 // Both text fields of each ASTRES row are checked, and the field name in the
                 // label tells them apart.
                 for (const char* champ : {"Decription", "DescMeta"})
                     defauts << DefautsMarques(QStringLiteral("ASTRES %1 %2")
                                                   .arg(r[QStringLiteral("numAstre")].toInt())
                                                   .arg(QLatin1String(champ)),
                                               r[QString::fromLatin1(champ)].toString(), axes);
             });
    Parcourt("GROUPES",
             [&](plateforme::Recordset& r)
             {
                 defauts << DefautsMarques(
                     QStringLiteral("GROUPES %1").arg(r[QStringLiteral("numgroupe")].toString()),
                     r[QStringLiteral("Description")].toString(), axes);
             });
    // All defects are counted, but only the first 40 are printed, to keep the failure readable.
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
                 // Only rows of TypeAspect 4 whose description is not blank after trimming count.
                 // The key "numaspect combinaison", such as "66 S3", must match what the loop
                 // below rebuilds, so a combinaison spelt otherwise reads as missing.
                 if (r[QStringLiteral("TypeAspect")].toInt() == 4 &&
                     !r[QStringLiteral("Description")].toString().trimmed().isEmpty())
                     presents.insert(QStringLiteral("%1 %2")
                                         .arg(r[QStringLiteral("numaspect")].toInt())
                                         .arg(r[QStringLiteral("combinaison")].toString()));
             });
    QStringList manquants;
    // Nine astres times twelve sectors gives 108 keys. Each absent key is listed, not just
    // counted.
    for (int astre : {66, 60, 3, 76, 77, 82, 36, 9, 32})
        for (int secteur = 1; secteur <= 12; ++secteur)
            if (!presents.contains(QStringLiteral("%1 S%2").arg(astre).arg(secteur)))
                manquants << QStringLiteral("astre %1, secteur S%2").arg(astre).arg(secteur);
    EXPECT_TRUE(manquants.isEmpty()) << manquants.size() << " textes de l'année manquent :\n"
                                     << manquants.join(u'\n').toStdString();
}

} // namespace
