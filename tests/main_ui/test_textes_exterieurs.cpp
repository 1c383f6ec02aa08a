// Les textes venus d'un partenaire (noms, Destin, remarques d'un fichier d'échange) se lisent tels
// qu'ils sont écrits dans les questions, la barre d'état, l'en-tête et les bulles de la fenêtre.
#include "exchange/CommandesEchange.h"
#include "exchange/FichierEchange.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "main/ui/EtiquetteEcourtee.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main_ui/ParametresEssai.h"
#include "platform/dialogs/ui/DialoguesQt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

namespace
{

// Each partner value carries HTML markup, so any label that interprets rich text would show
// different characters; every check below compares what is read against these exact strings.
const QString kNom = QStringLiteral("<font color=\"red\" size=\"7\">Rouge</font>");
const QString kPrenom = QStringLiteral("<a href=\"http://exemple.org\">Lien</a>");
const QString kDestin = QStringLiteral("<b><a href=\"http://exemple.org/destin\">Destin</a></b>");
const QString kAnnee = QStringLiteral("<i>Rat</i>");

// Ce que l'utilisateur lit d'un texte que Qt montre au format `format`.
QString TexteLu(const QString& texte, Qt::TextFormat format)
{
    // AutoText counts as rich only when Qt::mightBeRichText guesses so, which is the choice QLabel
    // and QToolTip make; for example, kNom read as AutoText is parsed as HTML and comes back as
    // "Rouge", while read as PlainText it comes back unchanged.
    const bool riche = format == Qt::RichText || format == Qt::MarkdownText ||
                       (format == Qt::AutoText && Qt::mightBeRichText(texte));
    if (!riche)
        return texte;
    QTextDocument d;
    // Markdown and HTML need different parsers; toPlainText then keeps only the visible
    // characters.
    format == Qt::MarkdownText ? d.setMarkdown(texte) : d.setHtml(texte);
    return d.toPlainText();
}

class TextesExterieurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        executeDans(dossier.fichier("Nebor.MDB"), {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe) "
                                                   "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M')"});
        // Le fichier du partenaire, tel que le programme l'écrit depuis sa propre liste.
        const QString dossierDur = echange::DossierDisqueDur(parametres.dossierUtilisateur);
        // The exchange file is written into this folder, so the folder must exist first.
        ASSERT_TRUE(QDir().mkpath(dossierDur));
        {
            plateforme::BaseDonnees base;
            ASSERT_TRUE(base.ouvre(partenaire.fichier("Nebor.MDB")).ok());
            // Two partner rows share the link-markup first name, and only the first has markup in
            // its last name; both carry kDestin in Destin and Remarque and kAnnee in ANNEECHIN.
            for (const auto& [nom, prenom] :
                 {std::pair{kNom, kPrenom}, std::pair{QStringLiteral("Autre"), kPrenom}})
                ASSERT_TRUE(
                    base.execute(QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, "
                                                "Destin, ANNEECHIN, SECTEURPERSO, Remarque, HEURECHIN) "
                                                "VALUES (?, ?, '1980-02-03', '10:15', 'F', ?, ?, 1, ?, 1)"),
                                 {nom, prenom, kDestin, kAnnee, kDestin})
                        .ok());
            ASSERT_TRUE(echange::EcritFichierEchange(base, "Personnelle", echange::SelectionExport::liste(),
                                                     dossierDur));
        }
        // The written file is named after the table; renaming it to Amis.tex makes it the name the
        // test's file picker returns.
        ASSERT_TRUE(QFile::rename(QDir(dossierDur).filePath("Personnelle.tex"),
                                  QDir(dossierDur).filePath("Amis.tex")));

        // Les vraies boîtes de message : chacune est lue, puis refusée (« Non », sinon « OK »).
        QObject::connect(&veille_, &QTimer::timeout,
                         [this]
                         {
                             // The timer polls every 10 ms; with no visible modal box the tick
                             // returns at once.
                             auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (!boite || !boite->isVisible())
                                 return;
                             const auto* etiquette =
                                 boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                             // The label's text is passed through TexteLu with the label's own
                             // format, so any markup the label would interpret is stripped before
                             // comparison, as a reader would see it.
                             lues_ << TexteLu(etiquette->text(), etiquette->textFormat());
                             // "Non" is preferred so that questions are refused; a box without it
                             // gets its first listed button.
                             QAbstractButton* reponse = boite->buttons().first();
                             for (QAbstractButton* b : boite->buttons())
                                 if (b->text() == QLatin1String("Non"))
                                     reponse = b;
                             reponse->click();
                         });
        // The timer starts before the window is built, so boxes raised during demarre or
        // premiereActivation are answered as well.
        veille_.start(10);

        fenetre = std::make_unique<principal::FenetrePrincipale>(parametres, &dialogues);
        dialogues.setParent(fenetre.get());
        ASSERT_TRUE(fenetre->demarre());
        ASSERT_TRUE(fenetre->premiereActivation());
        // Messages from startup are dropped, so each test counts only its own boxes.
        lues_.clear();
    }

    // Returns the first list-menu action whose text starts with the prefix, or nullptr when none
    // matches.
    QAction* entreeMenu(const QString& debut)
    {
        for (QAction* a : fenetre->menuListe()->actions())
            if (a->text().startsWith(debut))
                return a;
        return nullptr;
    }

    DossierEssai dossier;
    DossierEssai partenaire;
    QTemporaryDir reglages;
    // parametresEssai reads dossier and reglages, which must be declared above it because members
    // initialise in declaration order.
    principal::ParametresDemarrage parametres = parametresEssai(dossier, reglages);
    plateforme::DialoguesQt dialogues;
    std::unique_ptr<principal::FenetrePrincipale> fenetre;
    QTimer veille_;
    QStringList lues_;
};

TEST_F(TextesExterieurs, LesNomsImportesSeLisentTelsQuEcrits)
{
    // L'import par sa commande, sur le disque dur, le fichier « Amis.tex » choisi.
    fenetre->changeSupport();
    auto* commandes = fenetre->findChild<echange::ui::CommandesEchangeFenetre*>();
    // Replaces the file chooser, so the import takes the renamed partner file without opening a
    // dialog.
    commandes->choisitFichier = [](const QStringList&) { return QStringLiteral("Amis.tex"); };
    fenetre->findChild<QToolButton*>(QStringLiteral("iconeImport"))->click();
    // Exactly one box appears during the import: its success report.
    ASSERT_EQ(lues_.size(), 1);
    EXPECT_TRUE(lues_[0].startsWith("La procédure s’est déroulée avec succès\u202F!"))
        << qPrintable(lues_[0]);

    // La personne importée est montrée : barre d'état, en-tête et bulles des signes.
    const principal::PanneauCaracteristiques& p = *fenetre->panneau();
    // The last name comes back with its markup intact, which also shows that the first partner row
    // is the one displayed.
    ASSERT_EQ(p.Identif[0]->text(), kNom);
    const QLabel* statut = fenetre->panneauStatut();
    // The status bar must read "Destin : " followed by the raw markup of kDestin, not a bold link.
    EXPECT_EQ(TexteLu(statut->text(), statut->textFormat()), "Destin\u00A0: " + kDestin);
    // The sign image's tooltip must give kAnnee and the companion's must give kDestin, each read
    // as QToolTip would decide.
    for (const QLabel* image : {p.imageSigne, p.imageCompagnon})
        EXPECT_EQ(TexteLu(image->toolTip(), Qt::AutoText), image == p.imageSigne ? kAnnee : kDestin);

    // Les questions de suppression et d'export, refusées.
    entreeMenu("Supprime ")->trigger();
    // Deletion raises two boxes (the refused question, then the abandonment notice) and export
    // raises one; with the import report that makes four.
    entreeMenu("Exporte ")->trigger();
    ASSERT_EQ(lues_.size(), 4);
    // Comparing as std::string makes a failure print both full texts.
    EXPECT_EQ(
        lues_[1].toStdString(),
        ("Voulez-vous supprimer " + kPrenom + " " + kNom + " de la base de données\u202F?").toStdString());
    EXPECT_EQ(lues_[2], "La suppression est abandonnée\u202F!");
    EXPECT_TRUE(lues_[3].startsWith("Voulez-vous exporter le thème de\u00A0: ")) << qPrintable(lues_[3]);
}

TEST_F(TextesExterieurs, LaBulleDUnEnTeteEcourteLeDonneTelQuEcrit)
{
    principal::EtiquetteEcourtee entete;
    entete.resize(60, 20);
    // At 60 by 20 pixels, more than 80 characters cannot fit, so the label must report itself
    // shortened.
    const QString long_ = kNom + QString(80, QLatin1Char('x'));
    entete.setText(long_);
    ASSERT_TRUE(entete.ecourtee());
    EXPECT_EQ(TexteLu(entete.text(), entete.textFormat()), long_);
    entete.show();
    // A tooltip event at (5, 5) inside the label takes the same path as hovering there.
    QHelpEvent aide(QEvent::ToolTip, QPoint(5, 5), entete.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&entete, &aide);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(TexteLu(QToolTip::text(), Qt::AutoText), long_);
    // Hiding the tooltip keeps it from lingering into later tests.
    QToolTip::hideText();
}

} // namespace
