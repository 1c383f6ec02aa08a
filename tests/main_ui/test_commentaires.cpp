/*
 * Exercises the comment window of the main window against a seeded test database: each test starts
 * with two people in the personal list and one in a copied Amis table, with the window already
 * open. Helpers type into the editor, select character ranges and press the formatting buttons.
 * stocke reads the saved column back through its own read-only connection, and formatDe parses
 * that stored rich text to report a word's bold and italic attributes. The tests check when
 * comments get saved, that formatting and alignment reload correctly, the template's two-step
 * confirmation and the preview mode.
 */
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "platform/rtf/LecteurRtf.h"
#include "shared/PersonneCourante.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

using plateforme::Reponse;

class Commentaires : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // The Amis table copies the columns of Personnelle but no rows (WHERE 0), so it can hold
        // exactly one friend whose Compteur is set explicitly to 1.
        executeDans(dossier.fichier("Nebor.MDB"),
                    {
                        "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE) "
                        "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1)",
                        "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE) "
                        "VALUES ('Martin', 'Claire', '1982-11-02', '21:15', 'F', 1)",
                        "CREATE TABLE Amis AS SELECT * FROM Personnelle WHERE 0",
                        "INSERT INTO Amis (Compteur, Nom, Prenom, Date, heure, sexe) "
                        "VALUES (1, 'Seul', 'Ami', '1999-12-31', '23:59', 'M')",
                    });
        ouvre();
    }

    principal::FenetreCommentaires& fenetreCommentaires() { return *fenetre->fenetreCommentaires(); }
    QTextEdit& editeur() { return *fenetreCommentaires().MemoPage; }

    // Le commentaire stocké d'une personne de la liste personnelle.
    QVariant stocke(const char* table, qint64 compteur)
    {
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        q.prepare(
            QStringLiteral("SELECT Commentaires FROM %1 WHERE Compteur = ?").arg(QString::fromLatin1(table)));
        q.addBindValue(compteur);
        // Opening a separate read-only base shows what was actually written to the file, not what
        // the window still holds in memory.
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

    // Tape un texte, puis met en gras et en italique deux de ses mots par les boutons.
    void redige()
    {
        ecris(QStringLiteral("Énergie forte et œuvre à venir"));
        // Positions 0 to 7 cover "Énergie" and positions 17 to 22 cover "œuvre", so exactly these
        // two words get formatted.
        choisis(0, 7);
        fenetreCommentaires().Gras->click();
        choisis(17, 5);
        fenetreCommentaires().Italique->click();
    }
    // Le texte tapé à la place de tout le commentaire, sans mise en forme.
    void ecris(const QString& texte)
    {
        editeur().selectAll();
        // Resetting the character format first keeps bold or italic from an earlier comment off
        // the newly typed text.
        editeur().setCurrentCharFormat(QTextCharFormat());
        editeur().insertPlainText(texte);
    }
    void choisis(int debut, int longueur)
    {
        QTextCursor c = editeur().textCursor();
        c.setPosition(debut);
        c.setPosition(debut + longueur, QTextCursor::KeepAnchor);
        editeur().setTextCursor(c);
    }
    // Le texte et les attributs relus d'un commentaire stocké.
    static QString formatDe(const QVariant& stocke, const QString& mot)
    {
        for (const rtf::Paragraphe& p : rtf::LisRtf(stocke.toString()).paragraphes)
            for (const rtf::Segment& s : p.segments)
                if (s.texte.contains(mot))
                    return QStringLiteral("%1%2")
                        .arg(s.format.gras ? "G" : "")
                        .arg(s.format.italique ? "I" : "");
        return QStringLiteral("absent");
    }
};

TEST_F(Commentaires, LeCommentaireSEnregistreAvecSaPersonneEtSeRelit)
{
    ASSERT_EQ(fenetre->contexte().personne.NomCourant, "Dupont");
    EXPECT_TRUE(editeur().toPlainText().isEmpty());
    redige();

    // Passer à la personne suivante enregistre le commentaire de celle qu'on quitte, seulement.
    fenetre->personneSuivante();
    const QVariant dupont = stocke("Personnelle", 1);
    EXPECT_EQ(formatDe(dupont, "Énergie"), "G");
    EXPECT_EQ(formatDe(dupont, "œuvre"), "I");
    // The text after the italic word lies in a segment with neither attribute, so an empty string
    // is expected.
    EXPECT_EQ(formatDe(dupont, " à venir"), "");
    EXPECT_TRUE(stocke("Personnelle", 2).isNull());
    EXPECT_TRUE(editeur().toPlainText().isEmpty());

    // Revenir relit le commentaire avec sa mise en forme.
    fenetre->personnePrecedente();
    EXPECT_EQ(editeur().toPlainText(), "Énergie forte et œuvre à venir");
    choisis(0, 7);
    EXPECT_TRUE(fenetreCommentaires().Gras->isChecked());
    EXPECT_FALSE(fenetreCommentaires().Italique->isChecked());
    // Un gras et un mot simple choisis ensemble relâchent le bouton.
    choisis(0, 12);
    EXPECT_FALSE(fenetreCommentaires().Gras->isChecked());
}

TEST_F(Commentaires, RienNEstPerduNiEcritAilleurs)
{
    // Fermer la fenêtre des commentaires enregistre.
    redige();
    fenetreCommentaires().close();
    EXPECT_EQ(formatDe(stocke("Personnelle", 1), "Énergie"), "G");

    // Changer de liste enregistre dans la liste qu'on quitte, jamais dans la nouvelle.
    ecris(QStringLiteral("Deuxième version"));
    fenetre->choisitListe(fenetre->choixListe()->findData(QStringLiteral("Amis")));
    // The text typed before switching lists lands in Personnelle row 1, while Amis row 1 stays
    // NULL.
    EXPECT_EQ(formatDe(stocke("Personnelle", 1), "Deuxième"), "");
    EXPECT_TRUE(stocke("Amis", 1).isNull());

    // Ajouter une personne garde le commentaire en cours de celle d'avant.
    ecris(QStringLiteral("Ami fidèle"));
    fenetre->AjouteUnePersonne();
    EXPECT_EQ(formatDe(stocke("Amis", 1), "Ami fidèle"), "");

    // La fermeture du programme enregistre avant de fermer les bases.
    fenetre->choisitListe(fenetre->choixListe()->findData(QStringLiteral("Personnelle")));
    ecris(QStringLiteral("Dernier mot"));
    fenetre->close();
    // Destroying the window lets its shutdown path run before the file is read back; ouvre() then
    // builds a new window that must reload the last comment.
    fenetre.reset();
    EXPECT_EQ(formatDe(stocke("Personnelle", 1), "Dernier mot"), "");
    ouvre();
    EXPECT_EQ(editeur().toPlainText(), "Dernier mot");
}

TEST_F(Commentaires, LAlignementSuitLaSelection)
{
    // "gauche" occupies 0 to 5 and the newline is at 6, so position 8 falls inside the second
    // paragraph and position 1 inside the first.
    editeur().setPlainText(QStringLiteral("gauche\ncentre"));
    choisis(8, 1);
    fenetreCommentaires().Centre->click();
    EXPECT_TRUE(fenetreCommentaires().Centre->isChecked());
    EXPECT_FALSE(fenetreCommentaires().Gauche->isChecked());
    choisis(1, 0);
    EXPECT_TRUE(fenetreCommentaires().Gauche->isChecked());
    EXPECT_FALSE(fenetreCommentaires().Centre->isChecked());
    // Sur deux paragraphes d'alignements différents, les boutons restent comme ils sont.
    choisis(1, 8);
    EXPECT_TRUE(fenetreCommentaires().Gauche->isChecked());
    EXPECT_FALSE(fenetreCommentaires().Centre->isChecked());
    EXPECT_FALSE(fenetreCommentaires().Droite->isChecked());
    EXPECT_EQ(editeur().document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST_F(Commentaires, LeModeleRemplaceLeCommentaireApresDeuxOui)
{
    struct Cas
    {
        const char* texte;
        QList<Reponse> reponses;
        int questions;
        bool remplace;
    };
    // An empty comment is replaced without any question; otherwise a No on either question stops
    // the replacement, and only two Yes answers let the template through.
    const Cas cas[] = {
        {"", {}, 0, true},
        {"Déjà écrit", {Reponse::Oui, Reponse::Non}, 2, false},
        {"Déjà écrit", {Reponse::Non}, 1, false},
        {"Déjà écrit", {Reponse::Oui, Reponse::Oui}, 2, true},
    };
    for (const Cas& c : cas)
    {
        editeur().setPlainText(QString::fromUtf8(c.texte));
        dialogues.messages.clear();
        dialogues.reponses = c.reponses;
        fenetreCommentaires().Modele->click();
        // The number of questions asked is compared to the scripted answers, which proves that a
        // No to the first question skips the second.
        ASSERT_EQ(dialogues.messages.size(), c.questions) << c.texte;
        if (c.questions > 0)
        {
            EXPECT_EQ(dialogues.messages[0].texte, "Voulez-vous écraser le commentaire déjà saisi\u202F?");
        }
        if (c.questions > 1)
        {
            EXPECT_EQ(dialogues.messages[1].texte, "Êtes-vous sûr\u202F?");
        }
        EXPECT_EQ(editeur().toPlainText().startsWith("Commentaire du thème"), c.remplace) << c.texte;
    }
}

TEST_F(Commentaires, LApercuMontreLaPageEtBloqueLaMiseEnForme)
{
    // Aperçu : la page à la place de l'éditeur, la mise en forme bloquée, le modèle toujours là.
    auto verifieEtat = [this](bool apercu)
    {
        // Processes pending events so that the enabled and visible states are read after the
        // window has applied the mode change.
        QCoreApplication::processEvents();
        EXPECT_EQ(fenetreCommentaires().Gras->isEnabled(), !apercu);
        EXPECT_EQ(fenetreCommentaires().Police->isEnabled(), !apercu);
        EXPECT_TRUE(fenetreCommentaires().Modele->isEnabled());
        EXPECT_EQ(fenetreCommentaires().MemoPage->isVisible(), !apercu);
        EXPECT_EQ(fenetreCommentaires().Retour->isVisible(), apercu);
        EXPECT_EQ(fenetreCommentaires().Apercu->isVisible(), !apercu);
    };
    fenetreCommentaires().show();
    editeur().setPlainText(QStringLiteral("Texte à imprimer"));
    fenetreCommentaires().apercu();
    verifieEtat(true);
    QStringList textes;
    // Only the text operations of the first preview sheet are gathered, and they are joined
    // because the typed sentence may be split across several operations.
    for (const page::Operation& op :
         fenetreCommentaires().pageApercu().document().feuilles.first().operations)
        if (const auto* t = std::get_if<page::OpTexte>(&op))
            textes << t->texte;
    EXPECT_TRUE(textes.join(QString()).contains("Texte à imprimer"));

    fenetreCommentaires().retourEdition();
    verifieEtat(false);
}

} // namespace
