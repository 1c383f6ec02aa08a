// Les couches de src/ : aucun fichier n'inclut l'en-tête d'une couche plus haute que la sienne, et
// le calcul n'inclut aucune fenêtre (sous-dossiers ui/). L'ordre des couches est celui dans lequel
// src/CMakeLists.txt déclare ses bibliothèques, chacune ne voyant que celles qui la précèdent.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace
{

const QStringList kCouches = QStringLiteral(KELAN_COUCHES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

// Ce qu'un fichier de src/ inclut de travers, une ligne par inclusion fautive.
QStringList InclusionsFautives(const QString& chemin, const QString& texte)
{
    const QString couche = chemin.section(QLatin1Char('/'), 0, 0);
    const bool fenetre = chemin.contains(QStringLiteral("/ui/"));
    const QRegularExpression inclusion(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                       QRegularExpression::MultilineOption);
    QStringList fautes;
    for (auto it = inclusion.globalMatch(texte); it.hasNext();)
    {
        const QString inclus = it.next().captured(1);
        const QString coucheIncluse = inclus.section(QLatin1Char('/'), 0, 0);
        if (!kCouches.contains(coucheIncluse))
            fautes << QStringLiteral("%1 inclut « %2 », qui ne s’écrit pas depuis une couche de src/")
                          .arg(chemin, inclus);
        else if (kCouches.indexOf(coucheIncluse) > kCouches.indexOf(couche))
            fautes << QStringLiteral("%1 (couche %2) inclut « %3 », d’une couche plus haute")
                          .arg(chemin, couche, inclus);
        else if (!fenetre && inclus.contains(QStringLiteral("/ui/")))
            fautes << QStringLiteral("%1 inclut la fenêtre « %2 » hors d’un dossier ui/").arg(chemin, inclus);
    }
    return fautes;
}

TEST(CouchesSources, AucuneInclusionVersUneCoucheSuperieureNiDuCalculVersUneFenetre)
{
    ASSERT_GE(kCouches.size(), 2) << "ordre des couches illisible : " << KELAN_COUCHES;
    const QDir src(QStringLiteral(KELAN_SOURCES "/src"));
    QStringList fautes;
    int fichiers = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString chemin = src.relativeFilePath(it.next());
        const QString couche = chemin.section(QLatin1Char('/'), 0, 0);
        if (!kCouches.contains(couche))
        {
            fautes << QStringLiteral("%1 : le dossier %2 n’est pas une bibliothèque déclarée")
                          .arg(chemin, couche);
            continue;
        }
        QFile f(it.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        fautes << InclusionsFautives(chemin, QString::fromUtf8(f.readAll()));
        ++fichiers;
    }
    EXPECT_GT(fichiers, 100);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
