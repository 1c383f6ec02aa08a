// L'orthographe de ce que lit l'utilisateur : les rapports de quelques naissances (interprétation,
// Flash, thème médical, uranologie, calendriers) et les textes des fenêtres passent par le
// correcteur français hunspell, avec la liste des termes propres à Kelan (noms vietnamiens et
// chinois, noms d'astres). Un mot inconnu fait échouer l'essai.
#include "inspector/ui/FenetreYiKing.h"
#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "main_ui/ParametresEssai.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Les textes d'un document de pages, un fragment par opération de texte.
QStringList TextesDocument(const page::ControlePage& page)
{
    QStringList morceaux;
    for (const page::Feuille& f : page.document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                morceaux << t->texte;
    return morceaux;
}

// Ce qu'un utilisateur lit d'un élément de fenêtre : libellé, bulle d'aide, titres, entrées.
void TextesElement(QWidget* w, QStringList& textes)
{
    textes << w->toolTip() << w->windowTitle() << w->statusTip() << w->whatsThis();
    if (auto* l = qobject_cast<QLabel*>(w))
        textes << l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        textes << b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        textes << g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        textes << e->placeholderText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            textes << c->itemText(i);
    if (auto* o = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < o->count(); ++i)
            textes << o->tabText(i) << o->tabToolTip(i);
    if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
        for (int i = 0; i < h->count(); ++i)
            textes << h->model()->headerData(i, h->orientation()).toString();
    for (QAction* a : w->actions())
        textes << a->text() << a->toolTip();
}

void TextesFenetres(QStringList& textes)
{
    for (QWidget* w : QApplication::allWidgets())
        TextesElement(w, textes);
}

// Le texte riche ou le balisage que les fenêtres montrent n'est pas de la prose : on le retire
// avant la lecture.
QString SansBalisage(QString texte)
{
    texte.remove(QRegularExpression(QStringLiteral("<[a-zA-Z/][^>]*>")));
    texte.remove(QRegularExpression(QStringLiteral("\\\\[a-z]+-?\\d*")));
    texte.replace(QRegularExpression(QStringLiteral("&[a-z]+;")), QStringLiteral(" "));
    texte.replace(QRegularExpression(QStringLiteral("https?://\\S+")), QStringLiteral(" "));
    return texte;
}

QString Prose(QString texte)
{
    texte = SansBalisage(texte);
    // Un mot écourté pour tenir dans sa case n'est plus qu'un fragment : sa bulle le donne entier.
    // Lettres accentuées comprises (« Lumiè… »).
    texte.replace(QRegularExpression(QStringLiteral("\\w+…"), QRegularExpression::UseUnicodePropertiesOption),
                  QStringLiteral(" "));
    // Les traits d'union et les flèches séparent des mots que le correcteur lit un à un.
    texte.replace(QRegularExpression(QStringLiteral("[-<>=/]+")), QStringLiteral(" "));
    return texte;
}

// Les mots inconnus du correcteur, avec le nombre de leurs occurrences.
QMap<QString, int> MotsInconnus(const QStringList& textes)
{
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"),
                   {QStringLiteral("-d"), QStringLiteral("fr_FR"), QStringLiteral("-p"),
                    QStringLiteral(KELAN_SOURCES "/tests/main_ui/mots-kelan.dic"), QStringLiteral("-i"),
                    QStringLiteral("utf-8"), QStringLiteral("-l")});
    EXPECT_TRUE(hunspell.waitForStarted(10000)) << "hunspell manque : bash scripts/setup l'installe";
    for (const QString& t : textes)
        hunspell.write(Prose(t).toUtf8() + '\n');
    hunspell.closeWriteChannel();
    EXPECT_TRUE(hunspell.waitForFinished(120000));
    QMap<QString, int> inconnus;
    for (const QByteArray& ligne : hunspell.readAllStandardOutput().split('\n'))
        if (!ligne.trimmed().isEmpty())
            ++inconnus[QString::fromUtf8(ligne.trimmed())];
    return inconnus;
}

// Les lignes d'un document telles qu'elles se lisent : les morceaux d'une même ligne qui se
// touchent sont joints, ceux qu'un blanc sépare (colonnes, cases) le sont par une tabulation.
QStringList LignesDocument(const page::ControlePage& page)
{
    QStringList lignes;
    for (const page::Feuille& f : page.document().feuilles)
    {
        const page::OpTexte* precedent = nullptr;
        for (const page::Operation& op : f.operations)
        {
            const auto* t = std::get_if<page::OpTexte>(&op);
            if (!t || t->angle != 0)
                continue;
            const bool suite = precedent && qAbs(precedent->y - t->y) < 1 &&
                               qAbs(precedent->x + precedent->largeur - t->x) < 2;
            if (suite)
                lignes.last() += t->texte;
            else
                lignes << t->texte;
            precedent = t;
        }
    }
    return lignes;
}

// Les fautes de typographie française d'un texte lu comme de la prose, chacune avec son passage.
QStringList FautesTypographie(const QString& brut)
{
    struct Regle
    {
        const char* nom;
        QRegularExpression motif;
    };
    static const Regle regles[] = {
        {"apostrophe droite", QRegularExpression(QStringLiteral("\\p{L}'\\p{L}"))},
        // Une espace ordinaire devant « « » est de règle ; seule celle qui le suit doit être insécable.
        {"espace sécable avant un signe double", QRegularExpression(QStringLiteral(" [:;!?»]|\\d %|« "))},
        {"espace manquante avant un signe double",
         QRegularExpression(QStringLiteral("(?<![\\s\\x{00A0}\\x{202F}«?!]|\\b[A-Z])[:;!?](?=\\s|$)|(?<!["
                                           "\\s\\x{00A0}])»|«(?![\\s\\x{00A0}])|"
                                           "(?<![%\\d])\\d+%(?![%\\w])"))},
        {"ligne qui commence par « : »", QRegularExpression(QStringLiteral("(^|\\n)[\\s\\x{00A0}]*:"))},
        {"mot collé à « ( »", QRegularExpression(QStringLiteral("[\\p{L}\\d]\\((?!\\p{Ll}{1,3}\\))"))},
    };
    // Les heures, rapports et entités ne sont pas de la prose ; ni les marques « %n% » d'un gabarit,
    // ni un « ? » qui tient lieu d'un nombre encore inconnu (« = ? »).
    QString texte = SansBalisage(brut);
    texte.replace(QRegularExpression(QStringLiteral("\\d+:\\d+|&#?\\w+;|%\\d+%|\\?\\?+|(?<== )\\?")),
                  QStringLiteral("0"));
    QStringList fautes;
    for (const Regle& r : regles)
    {
        const QRegularExpressionMatch m = r.motif.match(texte);
        if (m.hasMatch())
            fautes << QStringLiteral("%1 « %2 »")
                          .arg(QString::fromUtf8(r.nom),
                               texte.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 60).simplified());
    }
    return fautes;
}

struct Naissance
{
    const char* nom;
    const char* prenom;
    const char* date;
    const char* heure;
    const char* sexe;
    const char* ville;
};

class Orthographe : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(dossier.fichier("Nebor.MDB"),
                    {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
                     "UNITEDECENIE) VALUES "
                     "('Durand', 'Paul', '1970-01-01', '06:15', 'M', 1, 0.09, 'Paris', 1), "
                     "('Morel', 'Claire', '1984-06-15', '14:40', 'F', 1, 0.09, 'Lyon', 1), "
                     "('Petit', 'Léa', '2020-06-01', '21:05', 'F', 1, 0.09, 'Marseille', 1)"});
        ouvre();
    }

    // Un module de la touche « Calendrier » ; les textes de la fenêtre des modules sont lus au
    // passage.
    void moduleLu(const std::function<void(principal::FenetreModules&)>& action)
    {
        module(
            [&](principal::FenetreModules& m)
            {
                TextesFenetres(fenetres);
                action(m);
            });
    }

    void lisDocuments()
    {
        if (rapports::FenetreDocuments* d = fenetre->fenetreDocuments())
            lisPage(d->pageDocument());
        lisPage(fenetre->pageTheme());
    }

    void lisPage(const page::ControlePage& page)
    {
        textes << TextesDocument(page);
        lignes << LignesDocument(page);
    }

    // Les morceaux de texte des pages, et les textes des fenêtres et des messages.
    QStringList textes;
    QStringList fenetres;
    // Les lignes des pages, pour la typographie : un signe ne doit pas y commencer une ligne.
    QStringList lignes;
};

TEST_F(Orthographe, RapportsEtFenetresSansFauteConnue)
{
    for (int personne = 0; personne < 3; ++personne)
    {
        fenetre->doubleCliqueListe(personne);
        fenetre->panneauEtude()->dateEtude->setDate(ValeurDate::depuis(2026, 12, 31));
        fenetre->Cal322_Click();
        lisPage(fenetre->pageTheme());
        dialogues.reponses.clear();

        // L'interprétation, tous ses chapitres.
        bouton("Analyse")->click();
        QPointer<rapports::FenetreChapitres> chapitres = trouve<rapports::FenetreChapitres>();
        QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>();
        ASSERT_TRUE(chapitres && rapport);
        for (int i = 0; i < rapports::ChoixChapitres::kCases; ++i)
            if (chapitres->caseChapitre(i))
                chapitres->caseChapitre(i)->setChecked(true);
        dialogues.reponses = {plateforme::Reponse::Non, plateforme::Reponse::Non};
        chapitres->boutonLancer()->click();
        lisPage(rapport->pageDocument());
        TextesFenetres(fenetres);
        rapport->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Le Flash.
        dialogues.reponses = {plateforme::Reponse::Non};
        bouton("AnalyseFlash")->click();
        rapport = trouve<rapports::FenetreRapport>();
        ASSERT_TRUE(rapport);
        lisPage(rapport->pageDocument());
        rapport->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Thème médical, uranologie, calendriers.
        dialogues.reponses = {plateforme::Reponse::Non};
        moduleLu([](principal::FenetreModules& m) { m.ThemeMedicalClick(); });
        lisDocuments();
        dialogues.reponses = {plateforme::Reponse::Non};
        moduleLu([](principal::FenetreModules& m) { m.UranologieClick(); });
        lisDocuments();
        for (auto calendrier :
             {&principal::FenetreModules::CalendrierSemaine, &principal::FenetreModules::CalendrierMois,
              &principal::FenetreModules::CalendrierAnnee})
        {
            dialogues.reponses = {plateforme::Reponse::Non};
            moduleLu([&](principal::FenetreModules& m) { (m.*calendrier)(); });
            lisDocuments();
        }
        dialogues.reponses = {plateforme::Reponse::Non};
        moduleLu([](principal::FenetreModules& m) { m.menuAnalyseStructurelle->trigger(); });
        lisDocuments();
    }

    // Les autres fenêtres et leurs textes.
    moduleLu([](principal::FenetreModules& m) { m.YiKing(); });
    fenetre->boutonCaracteristiques()->click();
    bouton("Astres")->click();
    fenetre->afficheCommentaires();
    TextesFenetres(fenetres);
    for (const plateforme::DialoguesScriptes::Montre& m : dialogues.messages)
        fenetres << m.titre << m.texte;

    const QMap<QString, int> inconnus = MotsInconnus(textes + fenetres);
    // Chaque mot inconnu, son nombre d'occurrences et un passage où il se lit.
    const QString tout = Prose((textes + fenetres).join(u' ')).simplified();
    QStringList liste;
    for (auto it = inconnus.cbegin(); it != inconnus.cend(); ++it)
    {
        const qsizetype i = tout.indexOf(it.key());
        const QString passage = i < 0 ? QString() : tout.mid(std::max<qsizetype>(0, i - 50), 100);
        liste << QStringLiteral("%1 (%2) « %3 »").arg(it.key()).arg(it.value()).arg(passage);
    }
    EXPECT_TRUE(inconnus.isEmpty()) << inconnus.size()
                                    << " mots inconnus : " << qPrintable(liste.join(QStringLiteral("\n")));

    // La typographie des textes des fenêtres et des lignes des pages ; chaque faute une fois.
    QMap<QString, int> fautes;
    for (const QString& t : fenetres + lignes)
        for (const QString& f : FautesTypographie(t))
            ++fautes[f];
    QStringList listeFautes;
    for (auto it = fautes.cbegin(); it != fautes.cend(); ++it)
        listeFautes << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " fautes de typographie :\n"
                                  << qPrintable(listeFautes.join(QStringLiteral("\n")));
    fenetre->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
