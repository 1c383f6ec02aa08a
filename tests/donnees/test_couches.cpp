// Les couches de src/ : aucun fichier n'inclut l'en-tête d'une couche plus haute que la sienne,
// le calcul n'inclut aucune fenêtre (sous-dossiers ui/) et le calendrier aucun message. L'ordre des
// couches est celui dans lequel src/CMakeLists.txt déclare ses bibliothèques, chacune ne voyant que
// celles qui la précèdent.
// Chaque dossier a son espace de noms (table « Couches » de docs/architecture.md) : un fichier
// n'ouvre que le sien, sauf pour y déclarer d'avance les classes d'un autre. Tout message au journal
// passe par la catégorie de son sous-système (qCWarning(journal::…)), qu'on règle sans reconstruire.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

// Layer names in the order KELAN_COUCHES gives, split on spaces. A layer's index is its rank, and
// a file may include only layers of equal or lower index.
const QStringList kCouches = QStringLiteral(KELAN_COUCHES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

// Ce qu'un fichier de src/ inclut de travers, une ligne par inclusion fautive.
QStringList InclusionsFautives(const QString& chemin, const QString& texte)
{
    // The layer is the first segment of a path relative to src/, such as "calendar" for
    // "calendar/HeureLegale.h".
    const QString couche = chemin.section(QLatin1Char('/'), 0, 0);
    // True only when a ui segment sits below the layer folder; such window files alone may include
    // other window headers.
    const bool fenetre = chemin.contains(QStringLiteral("/ui/"));
    // Only quoted includes are seen, one per line thanks to MultilineOption. Angle-bracket
    // includes are never checked.
    const QRegularExpression inclusion(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                       QRegularExpression::MultilineOption);
    QStringList fautes;
    for (auto it = inclusion.globalMatch(texte); it.hasNext();)
    {
        // The else-if chain reports at most one fault per include: the first rule broken, in the
        // order written. The calendar rule tests a prefix, so every header under platform/dialogs/
        // is refused while platform/db/Recordset.h stays allowed.
        const QString inclus = it.next().captured(1);
        const QString coucheIncluse = inclus.section(QLatin1Char('/'), 0, 0);
        // A path that does not start with a layer name is a fault, so even a header in the same
        // folder must be written from the src/ root: "Recordset.h" alone is rejected.
        if (!kCouches.contains(coucheIncluse))
            fautes << QStringLiteral("%1 inclut « %2 », qui ne s’écrit pas depuis une couche de src/")
                          .arg(chemin, inclus);
        else if (kCouches.indexOf(coucheIncluse) > kCouches.indexOf(couche))
            fautes << QStringLiteral("%1 (couche %2) inclut « %3 », d’une couche plus haute")
                          .arg(chemin, couche, inclus);
        else if (!fenetre && inclus.contains(QStringLiteral("/ui/")))
            fautes << QStringLiteral("%1 inclut la fenêtre « %2 » hors d’un dossier ui/").arg(chemin, inclus);
        // Le calendrier ne montre rien : ses corrections rendent leurs avertissements à l'appelant.
        else if (couche == QLatin1String("calendar") &&
                 inclus.startsWith(QStringLiteral("platform/dialogs/")))
            fautes << QStringLiteral("%1 inclut les messages « %2 » : le calendrier rend ses avertissements")
                          .arg(chemin, inclus);
    }
    return fautes;
}

// L'espace de noms de chaque dossier, le sous-dossier le plus précis l'emportant. Les types
// communs de shared/ sont dans l'espace global, ses fonctions libres dans `texte` et `arith`, les
// catégories du journal dans `journal`.
const std::vector<std::pair<QString, QStringList>> kEspacesDeNoms = {
    {QStringLiteral("shared/"),
     {QStringLiteral("texte"), QStringLiteral("arith"), QStringLiteral("journal")}},
    {QStringLiteral("platform/"), {QStringLiteral("plateforme")}},
    {QStringLiteral("platform/page/"), {QStringLiteral("page")}},
    {QStringLiteral("platform/rtf/"), {QStringLiteral("rtf")}},
    {QStringLiteral("calendar/"), {QStringLiteral("calendrier")}},
    {QStringLiteral("drawing/"), {QStringLiteral("dessin")}},
    {QStringLiteral("chart/"), {QStringLiteral("theme")}},
    {QStringLiteral("chart/periodes/"), {QStringLiteral("periodes")}},
    {QStringLiteral("persons/"), {QStringLiteral("personnes")}},
    {QStringLiteral("composition/"), {QStringLiteral("composition")}},
    {QStringLiteral("inspector/"), {QStringLiteral("inspecteur")}},
    {QStringLiteral("uranology/"), {QStringLiteral("uranologie")}},
    {QStringLiteral("medical/"), {QStringLiteral("medical")}},
    {QStringLiteral("reports/"), {QStringLiteral("rapports")}},
    {QStringLiteral("studies/"), {QStringLiteral("etudes")}},
    {QStringLiteral("exchange/"), {QStringLiteral("echange")}},
    {QStringLiteral("main/"), {QStringLiteral("principal")}},
};

// Picks the longest folder prefix of the path. "chart/periodes/A.h" matches both "chart/" and
// "chart/periodes/" and gets periodes. A path matching no prefix gets an empty list, so any named
// namespace it opens is a fault.
QStringList EspacesPermis(const QString& chemin)
{
    int longueur = -1;
    QStringList permis;
    for (const auto& [dossier, espaces] : kEspacesDeNoms)
        if (chemin.startsWith(dossier) && dossier.size() > longueur)
        {
            // Prefixes end with a slash, so "chart/" never matches a folder that merely starts
            // with those letters.
            longueur = static_cast<int>(dossier.size());
            permis = espaces;
        }
    return permis;
}

// Le texte sans commentaires ni chaînes (remplacés par des blancs) : une accolade ou le mot
// « namespace » qu'ils contiennent ne compte pas.
QString CodeSeul(const QString& texte)
{
    // The copy keeps every character position and every newline, so offsets and line numbers found
    // in the result are those of the source.
    QString code = texte;
    const int n = static_cast<int>(code.size());
    auto blanchit = [&](int debut, int fin)
    {
        for (int k = debut; k < fin && k < n; ++k)
            if (code[k] != QLatin1Char('\n'))
                code[k] = QLatin1Char(' ');
    };
    // Scans the original while blanking the copy. Each branch sets fin just past the construct,
    // and ordinary code advances one character.
    for (int i = 0; i < n;)
    {
        const QChar c = texte[i];
        const QChar suivant = i + 1 < n ? texte[i + 1] : QChar();
        int fin = i + 1;
        // A line comment is blanked up to its newline, not including it. With no newline, indexOf
        // gives -1 and the check below blanks to the end.
        if (c == QLatin1Char('/') && suivant == QLatin1Char('/'))
            fin = texte.indexOf(QLatin1Char('\n'), i);
        else if (c == QLatin1Char('/') && suivant == QLatin1Char('*'))
            fin = texte.indexOf(QStringLiteral("*/"), i + 2) + 2;
        else if (c == QLatin1Char('R') && suivant == QLatin1Char('"') &&
                 (i == 0 || !texte[i - 1].isLetterOrNumber()))
        {
            // R" starts a raw string only when no letter or digit comes before it; otherwise the
            // quote is scanned as a plain string.
            const int parenthese = texte.indexOf(QLatin1Char('('), i);
            // For R"re(...)re" the delimiter is "re". The end is found by searching ")re\"" from
            // the opening parenthesis, and fin lands just past the closing quote.
            const QString delimiteur = texte.mid(i + 2, parenthese - i - 2);
            fin = texte.indexOf(QLatin1Char(')') + delimiteur + QLatin1Char('"'), parenthese) +
                  delimiteur.size() + 2;
        }
        else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
        {
            fin = i + 1;
            // A backslash skips the next character too, so an escaped quote does not end the
            // literal. String and character literals share this loop.
            while (fin < n && texte[fin] != c)
                fin += texte[fin] == QLatin1Char('\\') ? 2 : 1;
            ++fin;
        }
        else
        {
            ++i;
            continue;
        }
        // A missing terminator leaves fin at or before i, and the rest of the text is blanked
        // instead of looping.
        if (fin <= i)
            fin = n;
        blanchit(i, fin);
        i = fin;
    }
    return code;
}

// Les espaces de noms qu'un fichier ouvre hors de celui de son dossier, sauf pour y déclarer
// d'avance des classes. Un espace ouvert dans un autre est une subdivision de celui-ci.
QStringList EspacesFautifs(const QString& chemin, const QString& texte)
{
    const QStringList permis = EspacesPermis(chemin);
    const QString code = CodeSeul(texte);
    // A name is required, so an anonymous namespace never matches and is always allowed. A nested
    // name such as theme::couleurs is captured whole.
    const QRegularExpression ouverture(QStringLiteral(R"re(\bnamespace\s+([A-Za-z_][\w:]*)\s*\{)re"));
    // The whole body must be nothing but class or struct forward declarations; \s spans newlines,
    // so one per line fits.
    const QRegularExpression declarations(QStringLiteral(R"re(^\s*((class|struct)\s+\w+\s*;\s*)*$)re"));
    QStringList fautes;
    // Counts braces in the blanked code, so braces in comments and strings are ignored.
    int profondeur = 0;
    for (int i = 0; i < code.size(); ++i)
    {
        // Only namespaces opened at file level are judged. Once an allowed namespace's brace
        // raises the depth, namespaces inside it are never examined.
        if (code[i] == QLatin1Char('{'))
            ++profondeur;
        else if (code[i] == QLatin1Char('}'))
            --profondeur;
        else if (profondeur == 0 && code.mid(i, 9) == QStringLiteral("namespace"))
        {
            // Anchored at i, the leading \b rejects "namespace" as the tail of a longer
            // identifier.
            const QRegularExpressionMatch m = ouverture.match(code, i, QRegularExpression::NormalMatch,
                                                              QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch())
                continue;
            const QString nom = m.captured(1);
            // Only the first segment is compared, so theme::couleurs passes in chart/.
            if (permis.contains(nom.section(QStringLiteral("::"), 0, 0)))
                continue;
            const int corps = m.capturedEnd();
            // The body is cut at the first closing brace, so a body with nested braces never
            // passes as declarations only.
            const int fin = code.indexOf(QLatin1Char('}'), corps);
            // For example, "namespace page { class ControlePage; struct Feuille; }" in chart/A.h
            // passes, while "namespace medical { void h(); }" is reported.
            if (fin > 0 && declarations.match(code.mid(corps, fin - corps)).hasMatch() &&
                !code.mid(corps, fin - corps).contains(QLatin1Char('{')))
                continue;
            fautes << QStringLiteral("%1 ouvre l’espace de noms « %2 », son dossier a « %3 »")
                          .arg(chemin, nom, permis.join(QStringLiteral(" » ou « ")));
        }
    }
    // Hors de shared/, rien ne se définit dans l'espace global (sauf une fonction `static` propre
    // au fichier, comme celles qu'exige Q_INIT_RESOURCE).
    if (chemin.startsWith(QStringLiteral("shared/")))
        return fautes;
    // Keeps the depth-0 characters plus the outermost braces, so each top-level body collapses to
    // "{}". For example, "class Fenetre : public QWidget\n{\n};" becomes "class Fenetre : public
    // QWidget\n{};", and namespace contents vanish, so classes inside a namespace are not seen.
    QString global;
    profondeur = 0;
    for (const QChar c : code)
    {
        if (c == QLatin1Char('{') && profondeur++ == 0)
            global += c;
        else if (c == QLatin1Char('}') && --profondeur == 0)
            global += c;
        else if (profondeur == 0)
            global += c;
    }
    // The head must reach a brace without ;, ( or ), so a forward declaration such as "class X;"
    // is not counted.
    const QRegularExpression classe(QStringLiteral(R"re(\b(?:class|struct)\s+(\w+)[^;{()]*\{)re"));
    // A definition starts at line start, a semicolon or a brace, then has a return type, a
    // possibly qualified name, a parameter list and an optional const before the brace. "void
    // Fenetre::montre() const {" yields "Fenetre::montre".
    const QRegularExpression fonction(
        QStringLiteral(R"re((?:^|[;}\n])\s*([\w:<>,\s*&]+?)\s([\w:]+)\s*\([^;{]*\)\s*(?:const\s*)?\{)re"));
    // Class faults come after namespace faults and before function faults, the order the extract
    // test expects.
    for (auto it = classe.globalMatch(global); it.hasNext();)
        fautes << QStringLiteral("%1 définit « %2 » hors de tout espace de noms")
                      .arg(chemin, it.next().captured(1));
    for (auto it = fonction.globalMatch(global); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        // For "static void Ressources()" the return-type capture is "static void", so it passes.
        if (!m.captured(1).trimmed().startsWith(QStringLiteral("static")))
            fautes
                << QStringLiteral("%1 définit « %2 » hors de tout espace de noms").arg(chemin, m.captured(2));
    }
    return fautes;
}

// Les messages au journal hors de toute catégorie, une ligne par message.
QStringList JournalSansCategorie(const QString& chemin, const QString& texte)
{
    // Matches only the macros without a category: in qCWarning the letter after q is C. \s*\( also
    // catches "qDebug (".
    static const QRegularExpression sansCategorie(QStringLiteral(R"(\bq(Debug|Info|Warning|Critical)\s*\()"));
    // Runs on the blanked code, so mentions in comments and strings are ignored.
    const QString code = CodeSeul(texte);
    QStringList fautes;
    for (auto it = sansCategorie.globalMatch(code); it.hasNext();)
    {
        const auto m = it.next();
        // The line number counts newlines before the match, exact because blanking keeps them.
        // chopped and trimmed turn "qDebug (" into "qDebug".
        fautes << QStringLiteral("%1:%2 : %3 sans catégorie du journal")
                      .arg(chemin)
                      .arg(code.left(m.capturedStart()).count(QLatin1Char('\n')) + 1)
                      .arg(m.captured(0).chopped(1).trimmed());
    }
    return fautes;
}

TEST(CouchesSources, LeCalendrierNInclutAucunMessage)
{
    const QString dialogues = QStringLiteral("#include \"platform/dialogs/Dialogues.h\"\n");
    // The same include is a fault only from calendar/. From chart/ it passes, and calendar may
    // still include other platform headers.
    EXPECT_EQ(InclusionsFautives(QStringLiteral("calendar/HeureLegale.h"), dialogues).size(), 1);
    EXPECT_EQ(InclusionsFautives(QStringLiteral("chart/AfficheTheme.h"), dialogues), QStringList{});
    EXPECT_EQ(InclusionsFautives(QStringLiteral("calendar/HeureLegale.h"),
                                 QStringLiteral("#include \"platform/db/Recordset.h\"\n")),
              QStringList{});
}

TEST(CouchesSources, JournalSansCategorieReconnuSurUnExtrait)
{
    const QString extrait = QStringLiteral("// qWarning(\"dans un commentaire\");\n"
                                           "qCWarning(journal::theme, \"qDebug() dans une chaîne\");\n"
                                           "qCDebug(journal::theme) << 1;\n"
                                           "qWarning(\"Palais %d\", p);\n"
                                           "qDebug () << 2;\n");
    // The commented and quoted macros are blanked and the qCDebug call has a category, so only the
    // closing qWarning and spaced qDebug calls are reported.
    EXPECT_EQ(JournalSansCategorie(QStringLiteral("chart/A.cpp"), extrait),
              (QStringList{QStringLiteral("chart/A.cpp:4 : qWarning sans catégorie du journal"),
                           QStringLiteral("chart/A.cpp:5 : qDebug sans catégorie du journal")}));
}

TEST(CouchesSources, EspacesDeNomsReconnusSurUnExtrait)
{
    // The page block holds only forward declarations, the namespace words in the comment and
    // string are blanked, theme is chart's own with couleurs nested, and the anonymous block is
    // skipped. Medical is foreign, and the static function is exempt, but the class and its member
    // definition are reported.
    const QString extrait =
        QStringLiteral("// namespace faux { dans un commentaire }\n"
                       "namespace page\n{\nclass ControlePage;\nstruct Feuille;\n} // namespace page\n"
                       "const char* t = \"namespace chaine {\";\n"
                       "namespace theme\n{\nnamespace couleurs\n{\nint f() { return 1; }\n}\n}\n"
                       "namespace\n{\nint g();\n}\n"
                       "namespace medical\n{\nvoid h();\n}\n"
                       "static void Ressources()\n{\n}\n"
                       "class Fenetre : public QWidget\n{\n};\n"
                       "void Fenetre::montre() const\n{\n}\n");
    EXPECT_EQ(
        EspacesFautifs(QStringLiteral("chart/A.h"), extrait),
        (QStringList{QStringLiteral("chart/A.h ouvre l’espace de noms « medical », son dossier a « theme »"),
                     QStringLiteral("chart/A.h définit « Fenetre » hors de tout espace de noms"),
                     QStringLiteral("chart/A.h définit « Fenetre::montre » hors de tout espace de noms")}));
    // shared/ skips the global-scope check, so a struct defined there at file level is no fault.
    EXPECT_EQ(EspacesFautifs(QStringLiteral("shared/A.h"), QStringLiteral("struct Contexte\n{\n};\n")),
              QStringList{});
    EXPECT_EQ(EspacesFautifs(QStringLiteral("chart/periodes/A.h"),
                             QStringLiteral("namespace periodes\n{\nvoid f();\n}\n")),
              QStringList{});
    // The same text that passes in chart/periodes/ gives one fault in chart/, because the longest
    // prefix decides.
    EXPECT_EQ(
        EspacesFautifs(QStringLiteral("chart/A.h"), QStringLiteral("namespace periodes\n{\nvoid f();\n}\n"))
            .size(),
        1);
}

TEST(CouchesSources, AucuneInclusionVersUneCoucheSuperieureNiDuCalculVersUneFenetreNiEspaceDeNomsEtranger)
{
    // Guards against an empty or unsplit KELAN_COUCHES, which would make every folder undeclared.
    ASSERT_GE(kCouches.size(), 2) << "ordre des couches illisible : " << KELAN_COUCHES;
    const QDir src(QStringLiteral(KELAN_SOURCES "/src"));
    QStringList fautes;
    int fichiers = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        // Relative to src/, so the first segment is the layer, as the helpers expect.
        const QString chemin = src.relativeFilePath(it.next());
        const QString couche = chemin.section(QLatin1Char('/'), 0, 0);
        // A file in an undeclared folder, or directly in src/, is reported and not scanned
        // further.
        if (!kCouches.contains(couche))
        {
            fautes << QStringLiteral("%1 : le dossier %2 n’est pas une bibliothèque déclarée")
                          .arg(chemin, couche);
            continue;
        }
        QFile f(it.filePath());
        // A file that cannot be read stops the whole test.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        const QString texte = QString::fromUtf8(f.readAll());
        // All three checks run on every file, and the faults gather so one run lists them all.
        fautes << InclusionsFautives(chemin, texte) << EspacesFautifs(chemin, texte)
               << JournalSansCategorie(chemin, texte);
        ++fichiers;
    }
    // Guards against a wrong KELAN_SOURCES path, where finding no files would let the test pass
    // with no faults.
    EXPECT_GT(fichiers, 100);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
