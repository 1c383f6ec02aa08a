// Ce que l'utilisateur lit sur les fenêtres, à l'écran de 1280 × 800 : aucune étiquette, case,
// bouton, onglet ou titre de fenêtre coupé ; aucune bulle qui annonce une autre action que son
// bouton ; la colonne « Année » de la liste tient chacune des soixante années.
#include "inspector/ui/FenetreCaracteristiques.h"
#include "inspector/ui/FenetreYiKing.h"
#include "main/ui/EtiquetteEcourtee.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetreVilles.h"
#include "main_ui/ParametresEssai.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace
{

// Les textes coupés d'une fenêtre et de ses enfants visibles, chacun nommé par sa fenêtre.
QStringList TextesCoupes(QWidget& fenetre)
{
    QStringList coupes;
    const QString nom = fenetre.windowTitle();
    // La barre de titre : le titre, l'icône et les boutons du gestionnaire de fenêtres.
    QFont gras = fenetre.font();
    gras.setBold(true);
    if (fenetre.isWindow() && QFontMetrics(gras).horizontalAdvance(nom) + 100 > fenetre.width())
        coupes << nom + QStringLiteral(" : titre plus large que la fenêtre (%1 px)").arg(fenetre.width());
    for (QWidget* w : fenetre.findChildren<QWidget*>())
    {
        if (!w->isVisibleTo(&fenetre) || w->window() != &fenetre)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
        {
            // Une étiquette qui passe à la ligne, une image, un texte riche ou une étiquette
            // écourtée exprès (sa bulle donne le texte entier) ne comptent pas.
            if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) ||
                qobject_cast<principal::EtiquetteEcourtee*>(l))
                continue;
            int largeur = 0;
            for (const QString& ligne : l->text().split(u'\n'))
                largeur = std::max(largeur, l->fontMetrics().horizontalAdvance(ligne));
            if (largeur > l->contentsRect().width() + 1)
                coupes << nom + QStringLiteral(" : « %1 » dans %2 px sur %3")
                                    .arg(l->text())
                                    .arg(largeur)
                                    .arg(l->contentsRect().width());
        }
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
        {
            const auto* outil = qobject_cast<QToolButton*>(b);
            if (b->text().isEmpty() || (outil && outil->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            // La place du texte : à côté de la case d'une case à cocher ou d'une option, entre les
            // marges d'un bouton.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QStyle::SubElement contenu = qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                               : qobject_cast<QRadioButton*>(b)
                                                   ? QStyle::SE_RadioButtonContents
                                                   : QStyle::SE_PushButtonContents;
            const int place =
                outil ? b->width() - 4 : b->style()->subElementRect(contenu, &option, b).width();
            const int largeur = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
            if (largeur > place)
                coupes << nom + QStringLiteral(" : « %1 » dans %2 px sur %3")
                                    .arg(b->text())
                                    .arg(largeur)
                                    .arg(place);
        }
        else if (auto* onglets = qobject_cast<QTabBar*>(w))
        {
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->tabRect(i).width() <
                    onglets->fontMetrics().horizontalAdvance(onglets->tabText(i)) + 8)
                    coupes << nom + QStringLiteral(" : onglet « %1 »").arg(onglets->tabText(i));
        }
    }
    return coupes;
}

// Les bulles qui annoncent une autre action que leur bouton : « Aperçu » qui dirait « Imprime ».
QStringList BullesContraires(QWidget& fenetre)
{
    // Chaque action, par la racine de ses mots.
    static const QStringList actions = {QStringLiteral("imprim"), QStringLiteral("aperçu"),
                                        QStringLiteral("ferm"),   QStringLiteral("quitt"),
                                        QStringLiteral("valid"),  QStringLiteral("supprim"),
                                        QStringLiteral("ajout"),  QStringLiteral("abandon")};
    const auto actionDe = [](const QString& texte)
    {
        QStringList trouvees;
        for (const QString& a : actions)
            if (texte.contains(a, Qt::CaseInsensitive))
                trouvees << a;
        return trouvees;
    };
    QStringList contraires;
    for (QAbstractButton* b : fenetre.findChildren<QAbstractButton*>())
    {
        const QStringList bouton = actionDe(b->text());
        // Le premier mot d'une bulle dit l'action : « Montre la page avant qu'elle s'imprime » ne
        // promet pas d'imprimer.
        const QStringList bulle = actionDe(b->toolTip().section(u' ', 0, 0));
        if (bouton.isEmpty() || bulle.isEmpty())
            continue;
        if (std::none_of(bouton.begin(), bouton.end(), [&](const QString& a) { return bulle.contains(a); }))
            contraires << fenetre.windowTitle() +
                              QStringLiteral(" : « %1 » a pour bulle « %2 »").arg(b->text(), b->toolTip());
    }
    return contraires;
}

class TextesEntiers : public FenetreEssai
{
protected:
    void SetUp() override
    {
        executeDans(
            dossier.fichier("Nebor.MDB"),
            {"INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, Ville, "
             "UNITEDECENIE) VALUES ('Martin', 'Claire', '1984-07-21', '14:35', 'F', 1, 0.09, 'Paris', 1)"});
        ouvre();
        // L'écran de 1280 × 800, moins le cadre et la barre de titre de la fenêtre agrandie.
        fenetre->resize(1280 - 16, 800 - 40);
        fenetre->show();
        QApplication::processEvents();
        fenetre->doubleCliqueListe(0);
        dialogues.messages.clear();
    }

    // Vérifie une fenêtre ; les défauts s'ajoutent à `defauts`.
    void verifie(QWidget* w, const char* quoi)
    {
        ASSERT_NE(w, nullptr) << quoi;
        QApplication::processEvents();
        defauts << TextesCoupes(*w) << BullesContraires(*w);
    }

    QStringList defauts;
};

TEST_F(TextesEntiers, AucunTexteCoupeNiBulleContraireA1280Sur800)
{
    verifie(fenetre.get(), "principale");
    fenetre->choisitOnglet(2);
    verifie(fenetre.get(), "principale, liste");
    fenetre->choisitOnglet(1);

    fenetre->boutonCaracteristiques()->click();
    verifie(fenetre->fenetreCaracteristiques(), "caractéristiques");
    fenetre->afficheCommentaires();
    verifie(fenetre->fenetreCommentaires(), "commentaires");
    fenetre->boutonOutils(QStringLiteral("Astres"))->click();
    verifie(fenetre->fenetreAstres(), "astres");
    fenetre->boutonOutils(QStringLiteral("Palais"))->click();
    verifie(fenetre->fenetrePalais(), "palais");

    // Les fenêtres modales se regardent ouvertes, puis se ferment.
    QTimer::singleShot(0, fenetre.get(),
                       [this]
                       {
                           principal::FenetreModules* modules = fenetre->fenetreModules();
                           verifie(modules, "modules");
                           if (modules)
                               modules->YiKing();
                       });
    fenetre->boutonOutils(QStringLiteral("Calendrier"))->click();
    verifie(fenetre->fenetreYiKing(), "Yi King");
    QTimer::singleShot(0, fenetre.get(),
                       [this]
                       {
                           principal::FenetreVilles* villes = fenetre->fenetreVilles();
                           verifie(villes, "villes");
                           if (villes)
                               villes->boutonAbandonner->click();
                       });
    fenetre->fenetreVilles()->montre(QStringLiteral("Paris"));

    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

TEST_F(TextesEntiers, LaColonneAnneeTientChacuneDesSoixanteAnnees)
{
    fenetre->choisitOnglet(2);
    QTreeView* liste = fenetre->listePersonnes();
    const int marges = 2 * liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    ASSERT_EQ(fenetre->contexte().arbres.lignes.size(), 60);
    for (const FicheArbre& a : fenetre->contexte().arbres.lignes)
        EXPECT_LE(liste->fontMetrics().horizontalAdvance(a.tire.anneeChinoise) + marges,
                  liste->header()->sectionSize(1))
            << a.tire.anneeChinoise.toStdString();
}

} // namespace
