// Ce que l'utilisateur fait dans la fenêtre des commentaires, touche après touche, et ce que la
// fiche de la personne en garde : un long paragraphe coupé en blocs d'édition ne gagne jamais de
// fin de paragraphe qu'il n'a pas tapée, Entrée fait toujours un paragraphe, l'alignement montré
// est celui qui s'enregistre, et un collage ne garde que du texte.
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main_ui/ParametresEssai.h"
#include "platform/page/ui/VuePage.h"
#include "platform/rtf/EcrivainRtf.h"
#include "platform/rtf/LecteurRtf.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using rtf::Alignement;

QString Texte(const rtf::Paragraphe& p)
{
    QString t;
    for (const rtf::Segment& s : p.segments)
        t += s.texte;
    return t;
}

// Un paragraphe de `longueur` caractères en mots de mises en forme changeantes.
rtf::Paragraphe ParagrapheLong(int longueur, Alignement alignement)
{
    const QStringList mots = {QStringLiteral("palais "), QStringLiteral("énergie "), QStringLiteral("Dao "),
                              QStringLiteral("destin "), QStringLiteral("étoile ")};
    rtf::Paragraphe p{alignement, {}, {}};
    int n = 0;
    for (int m = 0; n < longueur; ++m)
    {
        rtf::Format f;
        f.gras = m % 2 == 0;
        f.italique = m % 3 == 0;
        const QString mot = mots[m % mots.size()].left(longueur - n);
        p.segments.append({mot, f});
        n += int(mot.size());
    }
    return p;
}

rtf::Paragraphe Court(const QString& texte, Alignement alignement = Alignement::Gauche)
{
    return {alignement, {{texte, {}}}, {}};
}

class EditionCommentaire : public FenetreEssai
{
public:
    void SetUp() override
    {
        executeDans(dossier.fichier("Nebor.MDB"),
                    {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE) "
                     "VALUES ('Dupont', 'Jean', '1975-03-14', '08:30', 'M', 1)",
                     "INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE) "
                     "VALUES ('Martin', 'Claire', '1982-11-02', '21:15', 'F', 1)"});
    }

    // Le commentaire de Jean Dupont, écrit par l'écrivain de texte riche du programme, puis la
    // fenêtre principale ouverte sur lui et la fenêtre des commentaires montrée.
    void ouvreSur(const rtf::Document& commentaire)
    {
        {
            plateforme::BaseDonnees base;
            ASSERT_TRUE(base.ouvre(dossier.fichier("Nebor.MDB")).ok());
            ASSERT_TRUE(
                base.execute(QStringLiteral("UPDATE Personnelle SET Commentaires = ? WHERE Compteur = 1"),
                             {rtf::EcrisRtf(commentaire)})
                    .ok());
        }
        ouvre();
        fenetre->afficheCommentaires();
        fenetre->fenetreCommentaires()->resize(600, 500);
        QApplication::processEvents();
    }

    principal::FenetreCommentaires& commentaires() { return *fenetre->fenetreCommentaires(); }
    QTextEdit& editeur() { return *commentaires().MemoPage; }

    // Le commentaire enregistré quand l'utilisateur passe à la personne suivante, relu.
    rtf::Document enregistre()
    {
        fenetre->personneSuivante();
        plateforme::BaseDonnees base;
        EXPECT_TRUE(
            base.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        QSqlQuery q(base.connexion());
        q.exec(QStringLiteral("SELECT Commentaires FROM Personnelle WHERE Compteur = 1"));
        return q.next() ? rtf::LisRtf(q.value(0).toString()) : rtf::Document{};
    }

    void place(int position, int ancre = -1)
    {
        QTextCursor c = editeur().textCursor();
        c.setPosition(ancre < 0 ? position : ancre);
        c.setPosition(position, QTextCursor::KeepAnchor);
        editeur().setTextCursor(c);
    }

    void touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
    {
        QTest::keyClick(&editeur(), cle, modificateurs);
    }

    // Une ligne tapée comme au clavier, Maj pour les majuscules.
    void tape(const QString& texte)
    {
        for (const QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, &editeur(),
                                c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode()), QString(c),
                                c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // La première coupure du long paragraphe : fin du bloc qui la précède et début du suivant.
    std::pair<int, int> coupure(int paragraphe = 1)
    {
        const QTextBlock avant = editeur().document()->findBlockByNumber(paragraphe);
        EXPECT_EQ(avant.next().blockNumber(), paragraphe + 1);
        return {avant.position() + avant.length() - 1, avant.next().position()};
    }

    // Caractères du paragraphe avant la coupure.
    int avantCoupure(int paragraphe = 1)
    {
        return editeur().document()->findBlockByNumber(paragraphe).length() - 1;
    }
};

// Les quatre suites de touches qui changeaient une coupure en fin de paragraphe : le commentaire
// enregistré n'a que les trois paragraphes tapés.
TEST_F(EditionCommentaire, UneCoupureNeDevientJamaisUneFinDeParagraphe)
{
    rtf::Document origine;
    origine.paragraphes << Court(QStringLiteral("Premier paragraphe."))
                        << ParagrapheLong(25200, Alignement::Gauche)
                        << Court(QStringLiteral("Dernier paragraphe."));
    const QString milieu = Texte(origine.paragraphes[1]);

    struct Cas
    {
        const char* nom;
        std::function<void(EditionCommentaire&)> touches;
        // Les trois paragraphes attendus, selon le nombre de caractères avant la coupure.
        std::function<QStringList(int k)> attendu;
    };
    const Cas cas[] = {
        {"six caractères à cheval sur la coupure, coupés puis recollés",
         [](EditionCommentaire& t)
         {
             const auto [fin, debut] = t.coupure();
             t.place(debut + 3, fin - 3);
             t.touche(Qt::Key_X, Qt::ControlModifier);
             t.touche(Qt::Key_V, Qt::ControlModifier);
         },
         [&](int) {
             return QStringList{"Premier paragraphe.", milieu, "Dernier paragraphe."};
         }},
        {"Retour arrière sur la coupure, Ctrl+Z, puis une touche",
         [](EditionCommentaire& t)
         {
             t.place(t.coupure().second);
             t.touche(Qt::Key_Backspace);
             t.touche(Qt::Key_Z, Qt::ControlModifier);
             t.place(t.coupure().second);
             t.tape(QStringLiteral("x"));
         },
         [&](int k) {
             return QStringList{"Premier paragraphe.", milieu.left(k) + "x" + milieu.mid(k),
                                "Dernier paragraphe."};
         }},
        {"copié à cheval sur la coupure, collé à la fin du dernier paragraphe",
         [](EditionCommentaire& t)
         {
             const auto [fin, debut] = t.coupure();
             t.place(debut + 3, fin - 3);
             t.touche(Qt::Key_C, Qt::ControlModifier);
             EXPECT_FALSE(QApplication::clipboard()->text().contains(QLatin1Char('\n')));
             t.touche(Qt::Key_End, Qt::ControlModifier);
             t.touche(Qt::Key_V, Qt::ControlModifier);
         },
         [&](int k) {
             return QStringList{"Premier paragraphe.", milieu, "Dernier paragraphe." + milieu.mid(k - 3, 6)};
         }},
        // Le texte revenu tel qu'il était n'est pas modifié : une lettre à la fin le fait enregistrer.
        {"Ctrl+A, Suppr, Ctrl+Z, puis une lettre à la fin",
         [](EditionCommentaire& t)
         {
             t.touche(Qt::Key_A, Qt::ControlModifier);
             t.touche(Qt::Key_Delete);
             t.touche(Qt::Key_Z, Qt::ControlModifier);
             t.touche(Qt::Key_End, Qt::ControlModifier);
             t.tape(QStringLiteral("x"));
         },
         [&](int) {
             return QStringList{"Premier paragraphe.", milieu, "Dernier paragraphe.x"};
         }},
    };
    for (const Cas& c : cas)
    {
        ouvreSur(origine);
        const int k = avantCoupure();
        ASSERT_LT(k, milieu.size()) << "le long paragraphe n'est pas coupé";
        c.touches(*this);
        const rtf::Document relu = enregistre();
        QStringList paragraphes;
        for (const rtf::Paragraphe& p : relu.paragraphes)
            paragraphes << Texte(p);
        EXPECT_EQ(paragraphes, c.attendu(k)) << c.nom;
        fenetre.reset();
    }
}

// Le menu contextuel coupe et colle par l'éditeur, comme les touches : six caractères à cheval sur
// une coupure, coupés puis recollés par le menu, laissent le paragraphe entier.
TEST_F(EditionCommentaire, LeMenuContextuelCoupeEtColleCommeLesTouches)
{
    rtf::Document origine;
    origine.paragraphes << Court(QStringLiteral("Premier")) << ParagrapheLong(25200, Alignement::Gauche);
    ouvreSur(origine);
    auto choisitDansLeMenu = [this](const QString& texte)
    {
        QTimer::singleShot(0,
                           [texte]
                           {
                               auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                               ASSERT_NE(menu, nullptr);
                               for (QAction* a : menu->actions())
                                   if (a->text().remove(QLatin1Char('&')) == texte)
                                   {
                                       EXPECT_TRUE(a->isEnabled()) << qPrintable(texte);
                                       menu->setActiveAction(a);
                                   }
                               QTest::keyClick(menu, Qt::Key_Return);
                           });
        const QPoint ici = editeur().cursorRect().center();
        QContextMenuEvent clic(QContextMenuEvent::Mouse, ici, editeur().viewport()->mapToGlobal(ici));
        QApplication::sendEvent(editeur().viewport(), &clic);
    };
    const auto [fin, debut] = coupure();
    place(debut + 3, fin - 3);
    choisitDansLeMenu(QStringLiteral("Couper"));
    EXPECT_EQ(QApplication::clipboard()->text().size(), 6);
    choisitDansLeMenu(QStringLiteral("Coller"));
    EXPECT_EQ(enregistre().paragraphes, origine.paragraphes);
}

// Ce qu'on tape dans un commentaire vide, et les paragraphes enregistrés avec leur alignement.
TEST_F(EditionCommentaire, EntreeFaitToujoursUnParagrapheQuiGardeSonAlignement)
{
    struct Cas
    {
        const char* nom;
        std::function<void(EditionCommentaire&)> touches;
        QList<rtf::Paragraphe> attendu;
    };
    const Cas cas[] = {
        {"deux Entrée entre deux lignes",
         [](EditionCommentaire& t)
         {
             t.tape(QStringLiteral("Ligne un"));
             t.touche(Qt::Key_Return);
             t.touche(Qt::Key_Return);
             t.tape(QStringLiteral("Ligne trois"));
         },
         {Court(QStringLiteral("Ligne un")), rtf::Paragraphe{}, Court(QStringLiteral("Ligne trois"))}},
        {"Entrée sur une ligne vide centrée",
         [](EditionCommentaire& t)
         {
             t.tape(QStringLiteral("Titre"));
             t.commentaires().Centre->click();
             t.touche(Qt::Key_Return);
             t.touche(Qt::Key_Return);
             t.tape(QStringLiteral("Suite"));
         },
         {Court(QStringLiteral("Titre"), Alignement::Centre), rtf::Paragraphe{Alignement::Centre, {}, {}},
          Court(QStringLiteral("Suite"), Alignement::Centre)}},
        {"Maj+Entrée et Entrée du pavé numérique",
         [](EditionCommentaire& t)
         {
             t.tape(QStringLiteral("Un"));
             t.touche(Qt::Key_Return, Qt::ShiftModifier);
             t.tape(QStringLiteral("Deux"));
             t.touche(Qt::Key_Enter, Qt::KeypadModifier);
             t.tape(QStringLiteral("Trois"));
         },
         {Court(QStringLiteral("Un")), Court(QStringLiteral("Deux")), Court(QStringLiteral("Trois"))}},
    };
    for (const Cas& c : cas)
    {
        ouvreSur(rtf::Document{});
        c.touches(*this);
        EXPECT_EQ(enregistre().paragraphes, c.attendu) << c.nom;
        fenetre.reset();
    }
}

// Les paragraphes enregistrés, texte et alignement.
QList<std::pair<QString, Alignement>> TextesAlignes(const rtf::Document& d)
{
    QList<std::pair<QString, Alignement>> r;
    for (const rtf::Paragraphe& p : d.paragraphes)
        r.append({Texte(p), p.alignement});
    return r;
}

// Chaque bloc de l'éditeur montre l'alignement du paragraphe enregistré qui le contient, et aucun
// bloc vide ne se montre au milieu d'un paragraphe.
void VerifieAffichage(const QTextDocument& document, const rtf::Document& enregistre)
{
    QTextBlock bloc = document.begin();
    for (const rtf::Paragraphe& p : enregistre.paragraphes)
    {
        const QString attendu = Texte(p);
        QString montre;
        do
        {
            ASSERT_TRUE(bloc.isValid());
            EXPECT_EQ(rtf::Alignement(bloc.blockFormat().alignment() & Qt::AlignHCenter ? 1
                                      : bloc.blockFormat().alignment() & Qt::AlignRight ? 2
                                                                                        : 0),
                      p.alignement)
                << "bloc " << bloc.blockNumber();
            EXPECT_TRUE(bloc.length() > 1 || attendu.isEmpty())
                << "ligne blanche au bloc " << bloc.blockNumber();
            montre += bloc.text();
            bloc = bloc.next();
        } while (montre.size() < attendu.size());
        EXPECT_EQ(montre, attendu);
    }
    EXPECT_FALSE(bloc.isValid());
}

// Entrée au début de la ligne qui suit une coupure, ou à la fin de celle qui la précède : le
// paragraphe se coupe là, une seule fois, et l'éditeur montre ce qui s'enregistre, sans ligne
// blanche.
TEST_F(EditionCommentaire, EntreeSurUneCoupureMontreCeQuiSEnregistre)
{
    rtf::Document origine;
    origine.paragraphes << Court(QStringLiteral("Premier")) << ParagrapheLong(25200, Alignement::Droite);
    const QString milieu = Texte(origine.paragraphes[1]);
    for (const bool finDuBloc : {false, true})
    {
        ouvreSur(origine);
        const int k = avantCoupure();
        const auto [fin, debut] = coupure();
        place(finDuBloc ? fin : debut);
        touche(Qt::Key_Return);
        const rtf::Document relu = rtf::LisRtf(commentaires().texteRiche());
        VerifieAffichage(*editeur().document(), relu);
        EXPECT_EQ(TextesAlignes(enregistre()),
                  (QList<std::pair<QString, Alignement>>{{"Premier", Alignement::Gauche},
                                                         {milieu.left(k), Alignement::Droite},
                                                         {milieu.mid(k), Alignement::Droite}}))
            << finDuBloc;
        fenetre.reset();
    }
}

// Effacer d'un titre centré jusque dans un long paragraphe aligné à droite : le paragraphe joint
// garde l'alignement du titre quand l'effacement part de son milieu, celui du long paragraphe
// quand il part de son début, et l'éditeur le montre tel qu'il s'enregistre.
TEST_F(EditionCommentaire, LAlignementMontreEstCeluiQuiSEnregistre)
{
    rtf::Document origine;
    origine.paragraphes << Court(QStringLiteral("Titre"), Alignement::Centre)
                        << ParagrapheLong(25200, Alignement::Droite) << Court(QStringLiteral("Fin"));
    const QString milieu = Texte(origine.paragraphes[1]);
    struct Cas
    {
        int debut; // dans le titre
        Alignement attendu;
    };
    for (const Cas& c : {Cas{2, Alignement::Centre}, Cas{0, Alignement::Droite}})
    {
        ouvreSur(origine);
        place(6 + 40, c.debut);
        touche(Qt::Key_Delete);
        VerifieAffichage(*editeur().document(), rtf::LisRtf(commentaires().texteRiche()));
        EXPECT_EQ(TextesAlignes(enregistre()),
                  (QList<std::pair<QString, Alignement>>{
                      {QStringLiteral("Titre").left(c.debut) + milieu.mid(40), c.attendu},
                      {"Fin", Alignement::Gauche}}))
            << c.debut;
        fenetre.reset();
    }
}

// Coller d'un autre programme : les puces et les numéros d'une liste restent en texte, une image
// est refusée avec un message et n'entre pas dans le commentaire.
TEST_F(EditionCommentaire, UnCollageNeGardeQueDuTexte)
{
    struct Cas
    {
        const char* nom;
        std::function<QMimeData*()> donnees;
        QStringList attendu;
        bool message;
    };
    const Cas cas[] = {
        {"listes",
         []
         {
             auto* d = new QMimeData;
             d->setHtml(
                 QStringLiteral("<ul><li>Soleil</li><li>Lune</li></ul><ol><li>un</li><li>deux</li></ol>"));
             return d;
         },
         {"• Soleil", "• Lune", "1. un", "2. deux"},
         false},
        {"image seule",
         []
         {
             auto* d = new QMimeData;
             QImage image(8, 8, QImage::Format_RGB32);
             image.fill(Qt::red);
             d->setImageData(image);
             return d;
         },
         {""},
         true},
        {"texte d'un autre programme",
         []
         {
             auto* d = new QMimeData;
             d->setText(QStringLiteral("Soleil\r\nLune\nÉtoile"));
             return d;
         },
         {"Soleil", "Lune", "Étoile"},
         false},
        {"texte et image",
         []
         {
             auto* d = new QMimeData;
             d->setHtml(
                 QStringLiteral("<p>Avant <img src=\"data:image/png;base64,iVBORw0KGgo=\"> après</p>"));
             return d;
         },
         {"Avant  après"},
         true},
    };
    for (const Cas& c : cas)
    {
        ouvreSur(rtf::Document{});
        QApplication::clipboard()->setMimeData(c.donnees());
        touche(Qt::Key_V, Qt::ControlModifier);
        QStringList paragraphes;
        for (const rtf::Paragraphe& p : enregistre().paragraphes)
            paragraphes << Texte(p);
        EXPECT_EQ(paragraphes, c.attendu) << c.nom;
        ASSERT_EQ(dialogues.messages.size(), c.message ? 1 : 0) << c.nom;
        if (c.message)
        {
            EXPECT_TRUE(dialogues.messages[0].texte.startsWith("Un commentaire ne garde que du texte"))
                << c.nom;
        }
        dialogues.messages.clear();
        fenetre.reset();
    }
}

// La feuille de l'aperçu tient dans la largeur de la fenêtre, à la taille qu'elle prend sur un écran
// de 1280 × 800 comme plus étroite ou plus large : aucune barre de défilement horizontale, et jamais
// plus de 100 %.
TEST_F(EditionCommentaire, LApercuTientDansLaLargeurDeLaFenetre)
{
    rtf::Document d;
    d.paragraphes << ParagrapheLong(3000, Alignement::Gauche);
    ouvreSur(d);
    for (const QSize taille : {QSize(650, 600), QSize(373, 441), QSize(1200, 700)})
    {
        commentaires().resize(taille);
        commentaires().Apercu->click();
        QApplication::processEvents();
        page::VuePage& vue = *commentaires().vuePage();
        EXPECT_FALSE(vue.horizontalScrollBar()->isVisible()) << taille.width();
        EXPECT_LE(vue.widget()->width(), vue.viewport()->width()) << taille.width();
        EXPECT_LE(vue.Zoom(), 100) << taille.width();
        commentaires().Retour->click();
    }
}

} // namespace
