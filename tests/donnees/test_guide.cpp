// Le guide livré : ses images sont dans le PDF écrit à la construction, et ce qu'il cite entre
// « » est ce que les fenêtres montrent (titres, légendes, boutons, bulles, menus, page du thème).
#include "support/DossierEssai.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

QString lis(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString sourceGuide()
{
    return lis(QStringLiteral(KELAN_SOURCES "/data/documents/guide.html"));
}

// Les images que la source du guide montre.
QStringList imagesDuGuide()
{
    QStringList noms;
    const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = img.globalMatch(sourceGuide()); it.hasNext();)
        noms << it.next().captured(1);
    return noms;
}

QDir captures()
{
    return QDir(QDir(DossierEssai::donneesConstruites()).filePath(QStringLiteral("../data/captures")));
}

} // namespace

// Chaque document livré porte dans ses propriétés le titre de sa page et Kelan pour auteur, comme
// les rapports que le programme écrit.
TEST(Guide, LesDocumentsLivresPortentTitreEtAuteur)
{
    const struct
    {
        const char* fichier;
        const char* titre;
    } documents[] = {
        {"guide.pdf", "Guide de Kelan"},
        {"credit.pdf", "Crédits de Kelan"},
        {"Fondements.pdf", "Les fondements de la méthode"},
    };
    for (const auto& d : documents)
    {
        SCOPED_TRACE(d.fichier);
        const QString chemin =
            QDir(DossierEssai::donneesConstruites()).filePath(QString::fromUtf8(d.fichier));
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), chemin});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString meta = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        pdfinfo.start(QStringLiteral("pdfinfo"), {chemin});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("^Title: +") + QString::fromUtf8(d.titre) + QStringLiteral("$"),
                               QRegularExpression::MultilineOption)))
            << info.toStdString();
        EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li>Kelan</rdf:li>"))) << meta.toStdString();
    }
}

TEST(Guide, LePdfPorteChaqueImageEtLesImagesNeSontPasVides)
{
    const QStringList images = imagesDuGuide();
    ASSERT_GE(images.size(), 15);
    for (const QString& nom : QSet<QString>(images.begin(), images.end()))
    {
        const QImage image(captures().filePath(nom));
        ASSERT_FALSE(image.isNull()) << nom.toStdString();
        // Une fenêtre peinte a plus d'une couleur : une image unie est une fenêtre non dessinée.
        QSet<QRgb> couleurs;
        for (int y = 0; y < image.height() && couleurs.size() < 8; y += 7)
            for (int x = 0; x < image.width(); x += 7)
                couleurs.insert(image.pixel(x, y));
        EXPECT_GE(couleurs.size(), 8) << nom.toStdString();
    }

    QProcess liste;
    liste.start(QStringLiteral("pdfimages"),
                {QStringLiteral("-list"),
                 QDir(DossierEssai::donneesConstruites()).filePath(QStringLiteral("guide.pdf"))});
    ASSERT_TRUE(liste.waitForFinished(30000));
    ASSERT_EQ(liste.exitCode(), 0);
    // Deux lignes d'en-tête, puis une ligne par image posée.
    const QStringList lignes =
        QString::fromUtf8(liste.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lignes.size() - 2, images.size());
}

// Le guide et les fenêtres se comparent sans leur typographie : apostrophe droite, espaces
// insécables ramenées à l'espace ordinaire.
QString sansTypographie(QString texte)
{
    return texte.replace(QChar(0x2019), QLatin1Char('\''))
        .replace(QChar::Nbsp, QLatin1Char(' '))
        .replace(QChar(0x202F), QLatin1Char(' '));
}

// Une citation est un texte entier d'une fenêtre, ou son début quand le guide coupe la phrase
// (« … ») ou qu'une ponctuation la termine : « Calendrier » ne passe pas pour « Calendrier du Mois ».
bool Cite(const QStringList& textes, QString mots)
{
    bool coupee = false;
    if (mots.endsWith(QChar(0x2026)) && mots.size() > 1)
    {
        mots.chop(1);
        coupee = true;
    }
    for (const QString& texte : textes)
    {
        if (texte == mots)
            return true;
        if (!texte.startsWith(mots))
            continue;
        const QString suite = texte.mid(mots.size()).trimmed();
        if (coupee || mots.back().isPunct() || (!suite.isEmpty() && suite.front().isPunct()))
            return true;
    }
    return false;
}

// Les citations d'un texte, de l'ouvrant au fermant qui lui répond : un message qui cite un
// bouton (« … « … » … ») est une seule citation.
QStringList Citations(const QString& texte)
{
    QStringList citations;
    int profondeur = 0;
    QString courante;
    for (const QChar c : texte)
    {
        if (c == QChar(0x00BB) && profondeur > 0 && --profondeur == 0)
        {
            citations << courante.simplified();
            courante.clear();
            continue;
        }
        if (profondeur > 0)
            courante += c;
        if (c == QChar(0x00AB))
            ++profondeur;
    }
    return citations;
}

// Les chapitres du guide, numéro → texte lu, sans typographie ; l'ouverture et le sommaire font
// le chapitre 0.
QMap<int, QString> ChapitresDuGuide()
{
    QMap<int, QString> chapitres;
    for (const QString& morceau : sourceGuide().split(QStringLiteral("<h2>")))
    {
        QTextDocument document;
        document.setHtml(QStringLiteral("<h2>") + morceau);
        const QString texte = sansTypographie(document.toPlainText());
        chapitres[texte.section(QLatin1Char('.'), 0, 0).toInt()] += texte;
    }
    return chapitres;
}

// Ce que les fenêtres montrent, relevé sur elles quand leurs images ont été prises : « fenêtre »
// → ses textes.
QMap<QString, QStringList> TextesDesFenetres()
{
    QMap<QString, QStringList> textes;
    for (const QString& ligne : sansTypographie(lis(captures().filePath(QStringLiteral("textes.txt"))))
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        textes[ligne.section(QLatin1Char('\t'), 0, 0)] << ligne.section(QLatin1Char('\t'), 1);
    return textes;
}

// Les chaînes d'une source C++, les morceaux voisins d'une même chaîne (« "…" "…" ») recollés ;
// commentaires et caractères (« '"' ») passés.
QStringList ChainesDe(const QString& source)
{
    QStringList chaines;
    QString chaine;
    bool dansChaine = false; // une chaîne est en cours, qu'un morceau voisin prolongerait
    for (qsizetype i = 0; i < source.size(); ++i)
    {
        const QChar c = source[i];
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('"'))
        {
            // Une chaîne brute R"délim( … )délim", ou ordinaire avec ses échappements.
            if (i > 0 && source[i - 1] == QLatin1Char('R'))
            {
                const qsizetype ouvre = source.indexOf(QLatin1Char('('), i);
                const QString fin = QLatin1Char(')') + source.mid(i + 1, ouvre - i - 1) + QLatin1Char('"');
                const qsizetype ferme = source.indexOf(fin, ouvre);
                chaine += source.mid(ouvre + 1, ferme - ouvre - 1);
                i = ferme + fin.size() - 1;
            }
            else
                for (++i; i < source.size() && source[i] != QLatin1Char('"'); ++i)
                {
                    if (source[i] == QLatin1Char('\\') && i + 1 < source.size())
                        chaine += source[i++];
                    chaine += source[i];
                }
            dansChaine = true;
            continue;
        }
        if (dansChaine)
        {
            chaines << chaine;
            chaine.clear();
            dansChaine = false;
        }
        if (c == QLatin1Char('/') && source.mid(i, 2) == QStringLiteral("//"))
            i = source.indexOf(QLatin1Char('\n'), i);
        else if (c == QLatin1Char('/') && source.mid(i, 2) == QStringLiteral("/*"))
            i = source.indexOf(QStringLiteral("*/"), i) + 1;
        else if (c == QLatin1Char('\''))
            for (++i; i < source.size() && source[i] != QLatin1Char('\''); ++i)
                if (source[i] == QLatin1Char('\\'))
                    ++i;
        if (i < 0)
            break;
    }
    if (dansChaine)
        chaines << chaine;
    return chaines;
}

// Les chaînes des sources du programme, échappements d'espaces et d'apostrophes lus : là se
// lisent les messages, qu'aucune fenêtre ne montre avant qu'ils partent.
QStringList ChainesDesSources()
{
    QStringList chaines;
    QDirIterator fichiers(QStringLiteral(KELAN_SOURCES "/src"),
                          {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (fichiers.hasNext())
        for (QString chaine : ChainesDe(lis(fichiers.next())))
            chaines << sansTypographie(chaine.replace(QStringLiteral("\\u00A0"), QStringLiteral(" "))
                                           .replace(QStringLiteral("\\u202F"), QStringLiteral(" "))
                                           .replace(QStringLiteral("\\'"), QStringLiteral("'"))
                                           .replace(QStringLiteral("\\\""), QStringLiteral("\"")));
    return chaines;
}

TEST(Guide, ChaqueCitationEstUnTexteDeLaFenetreQueSonChapitreDecrit)
{
    // Les fenêtres que chaque chapitre décrit ; la fenêtre principale (barre d'outils, panneaux,
    // liste, menus) vaut pour tous. « page » : la page d'un thème dessiné.
    const QMap<int, QStringList> fenetres = {
        {0, {}},
        {1, {"vide", "fiche", "page"}},
        {2, {"liste", "commentaires"}},
        {3, {"fiche", "villes"}},
        {4, {"etude"}},
        {5, {"page", "caracteristiques"}},
        {6, {"chapitres", "rapport", "flash"}},
        {7, {"modules", "medical", "uranologie"}},
        {8, {"modules"}},
        {9, {"modules", "yiking", "oracle"}},
        {10, {"astres", "palais"}},
        {11, {"modules", "recherche", "recherche-astre"}},
        {12, {"liste", "fichiers-export", "export-internet", "import-internet"}},
        {13, {}},
        {14, {"modules"}},
    };
    // Les messages que le guide cite : une boîte qui part sur un geste, lue dans les sources.
    const QStringList messages = {
        QStringLiteral("Ville inconnue de la liste : choisissez-la, ou ajoutez-la avec sa longitude, par le "
                       "bouton « … »."),
    };
    // Ce que le guide cite sans que ce soit un texte du programme : aucune citation pour l'instant.
    const QStringList autres = {};

    const QMap<QString, QStringList> textes = TextesDesFenetres();
    ASSERT_TRUE(textes.contains(QStringLiteral("principale")));
    const QStringList chaines = ChainesDesSources();
    ASSERT_FALSE(chaines.isEmpty());
    const QMap<int, QString> chapitres = ChapitresDuGuide();
    ASSERT_EQ(chapitres.keys(), fenetres.keys());

    QSet<QString> citees;
    int citations = 0;
    for (auto chapitre = chapitres.cbegin(); chapitre != chapitres.cend(); ++chapitre)
    {
        QStringList vues = textes.value(QStringLiteral("principale"));
        for (const QString& fenetre : fenetres.value(chapitre.key()))
        {
            ASSERT_TRUE(textes.contains(fenetre)) << fenetre.toStdString();
            vues += textes.value(fenetre);
        }
        for (const QString& mots : Citations(chapitre.value()))
        {
            if (mots.isEmpty())
                continue;
            ++citations;
            citees.insert(mots);
            if (messages.contains(mots))
            {
                EXPECT_TRUE(std::any_of(chaines.begin(), chaines.end(),
                                        [&](const QString& c) { return c.contains(mots); }))
                    << "message absent des sources : " << mots.toStdString();
            }
            else if (!autres.contains(mots))
            {
                EXPECT_TRUE(Cite(vues, mots)) << "chapitre " << chapitre.key() << " : " << mots.toStdString();
            }
        }
    }
    EXPECT_GE(citations, 200);
    // Les deux listes ne gardent que ce que le guide cite encore.
    for (const QString& mots : messages + autres)
        EXPECT_TRUE(citees.contains(mots)) << mots.toStdString();
}

// Un guillemet ou un signe double tient à son mot par une espace insécable : une fin de ligne ne
// les sépare pas dans le PDF.
TEST(Guide, LesGuillemetsEtLesSignesDoublesTiennentALeurMot)
{
    QTextDocument document;
    document.setHtml(sourceGuide());
    const QString texte = document.toRawText();
    const QRegularExpression secable(QStringLiteral("« | »| [:;!?]"));
    for (auto it = secable.globalMatch(texte); it.hasNext();)
    {
        const auto m = it.next();
        ADD_FAILURE() << texte.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 60).toStdString();
    }
}
