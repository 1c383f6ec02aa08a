// Un commentaire importé d'un partenaire, d'un seul paragraphe aux milliers de mises en forme.
#include "exchange/CommandesEchange.h"
#include "exchange/FichierEchange.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "platform/page/Document.h"
#include "platform/rtf/EcrivainRtf.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// Un paragraphe de `morceaux` morceaux, chacun de sa couleur, comme en écrit un autre traitement de
// texte ; le gras et l'italique changent aussi d'un morceau à l'autre.
QString CommentaireUnParagraphe(int morceaux)
{
    rtf::Document d;
    rtf::Paragraphe p;
    for (int m = 0; m < morceaux; ++m)
    {
        rtf::Format f;
        f.gras = m % 2 == 0;
        f.italique = m % 3 == 0;
        f.couleur = static_cast<rtf::Couleur>(m * 7919 % 0x1000000);
        p.segments.append({QStringLiteral("Én%1 ").arg(m % 10), f});
    }
    d.paragraphes.append(p);
    return rtf::EcrisRtf(d);
}

class CommentaireImporte : public FenetreEssai
{
protected:
    void importe(const QString& commentaire)
    {
        const QString dossierDur =
            echange::DossierDisqueDur(parametresEssai(dossier, reglages).dossierUtilisateur);
        ASSERT_TRUE(QDir().mkpath(dossierDur));
        {
            plateforme::BaseDonnees base;
            ASSERT_TRUE(base.ouvre(partenaire.fichier("Nebor.MDB")).ok());
            ASSERT_TRUE(
                base.execute(QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, "
                                            "Commentaires) VALUES ('Long', 'Texte', '1980-02-03', "
                                            "'10:15', 'F', ?)"),
                             {commentaire})
                    .ok());
            ASSERT_TRUE(echange::EcritFichierEchange(base, "Personnelle", echange::SelectionExport::liste(),
                                                     dossierDur));
        }
        ASSERT_TRUE(QFile::rename(QDir(dossierDur).filePath("Personnelle.tex"),
                                  QDir(dossierDur).filePath("Amis.tex")));
        fenetre->changeSupport();
        auto* commandes = fenetre->findChild<echange::ui::CommandesEchangeFenetre*>();
        commandes->choisitFichier = [](const QStringList&) { return QStringLiteral("Amis.tex"); };
        fenetre->findChild<QToolButton*>(QStringLiteral("iconeImport"))->click();
        ASSERT_EQ(dialogues.messages.size(), 1);
        ASSERT_TRUE(dialogues.messages[0].texte.startsWith("La procédure s’est déroulée avec succès\u202F!"));
    }

    DossierEssai partenaire;
};

TEST_F(CommentaireImporte, UnLongParagrapheAuxCouleursDistinctesSeMontreSApercoitEtSEnregistre)
{
    executeDans(dossier.fichier("Nebor.MDB"), {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe) "
                                               "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M')"});
    ouvre();
    constexpr int kMorceaux = 3000;
    importe(CommentaireUnParagraphe(kMorceaux));
    principal::FenetreCommentaires& commentaires = *fenetre->fenetreCommentaires();
    commentaires.show();
    const QTextDocument& document = *commentaires.MemoPage->document();
    // Tout le texte est dans l'éditeur, un long paragraphe s'y éditant en plusieurs blocs.
    EXPECT_EQ(document.characterCount() - document.blockCount(), kMorceaux * 4);

    // L'aperçu écrit le texte riche de l'éditeur, puis le met en page : tout le texte y est.
    commentaires.Apercu->click();
    int caracteres = 0;
    for (const page::Feuille& f : commentaires.pageApercu().document().feuilles)
        for (const page::Operation& op : f.operations)
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                caracteres += int(t->texte.trimmed().size());
    EXPECT_EQ(caracteres, kMorceaux * 3);
    commentaires.Retour->click();

    // Le texte riche écrit garde à chaque morceau sa couleur.
    const rtf::Document relu = rtf::LisRtf(commentaires.texteRiche());
    ASSERT_EQ(relu.paragraphes.size(), 1);
    ASSERT_EQ(relu.paragraphes[0].segments.size(), kMorceaux);
    for (int m : {0, 1, kMorceaux / 2, kMorceaux - 1})
        EXPECT_EQ(relu.paragraphes[0].segments[m].format.couleur,
                  static_cast<rtf::Couleur>(m * 7919 % 0x1000000))
            << m;
}

} // namespace
