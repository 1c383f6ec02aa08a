#include "chart/AfficheTheme.h"
#include "chart/GrillePalais.h"
#include "chart/astres/DessinAstres.h"
#include "drawing/Documents.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/ui/EtiquetteEcourtee.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetrePrincipaleCommun.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/Images.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "persons/Configuration.h"
#include "persons/Personne.h"
#include "platform/dialogs/ui/DialoguesQt.h"
#include "platform/page/ui/VuePage.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Environnement.h"
#include "shared/Texte.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace principal
{

// Fenêtre principale : la page du thème, son tracé, son zoom et les onglets des panneaux.

using namespace principal::fenetre;

void FenetrePrincipale::afficheTheme()
{
    themePret();
    // Une fermeture demandée pendant le thème a attendu sa fin.
    if (fermetureDemandee_)
        close();
}

bool FenetrePrincipale::themePret()
{
    return themePret({theme::MethodesChoisies(contexte_.modes)});
}

bool FenetrePrincipale::themePret(const theme::DemandeTheme& demande)
{
    // Pendant le thème, les événements qu'il laisse passer ne peuvent ni changer de personne ni
    // modifier ses données : la fenêtre ne prend plus de clic ni de touche jusqu'à la fin. Une
    // fenêtre modale (modules) l'en tient déjà à l'écart, et doit rester active pour montrer sa
    // progression.
    const bool tenue = QApplication::activeModalWidget() == nullptr;
    if (tenue)
        setEnabled(false);
    const bool dessine = dresseTheme(demande);
    if (tenue)
        setEnabled(true);
    // La page d'un thème manqué est à moitié tracée : elle ne s'imprime pas comme un thème.
    boutonOutils(QStringLiteral("Imprime"))->setEnabled(dessine);
    // Une fenêtre des rapports qui attend encore ses chapitres écrirait depuis le thème manqué.
    if (!dessine && rapport_ && !rapportEnCours_ && pageBlanche(rapport_->pageDocument()))
        rapport_->close();
    return dessine && !fermetureDemandee_;
}

bool FenetrePrincipale::dresseTheme(const theme::DemandeTheme& demande)
{
    if (const auto avertissement =
            theme::AvertissementHeureSolaire(contexte_.modes, contexte_.panneauNaissance, contexte_.personne))
        montre(*avertissement);
    theme::InitGrillePalais(contexte_.theme, 1);
    theme::DessinAstres trace(page_, contexte_, contexte_.theme.zones);
    theme::ServicesTheme services{*dialogues_,
                                  [this](ValeurDate jour)
                                  {
                                      panneauEtude_->dateEtude->setDate(jour);
                                      Cal322_Click();
                                  },
                                  [this] { montreDecennie(); }};
    const theme::AffichageTheme a = theme::AfficheTheme(contexte_, donnees_, page_, services, trace, demande);
    suitCorrections(a.corrections);
    // Les piliers vont à la fiche avant tout rapport qui les y relit, même d'un thème manqué.
    std::optional<Erreur> erreur = a.erreur;
    if (a.piliers)
    {
        if (Resultat<void> ecrite = personnes::EcritPiliersNaissance(donnees_.PERSONNE, *a.piliers);
            !ecrite && !erreur)
            erreur = ecrite.erreur();
        // La liste montre l'année et le signe de la fiche : elle relit sa ligne.
        modeleListe_->suit(donnees_.PERSONNE);
    }
    if (erreur)
    {
        signaleEchec(QStringLiteral("Le thème n'a pas pu être dressé."), *erreur);
        return false;
    }
    if (!a.dessine)
        return false;
    if (a.pagesCalendrier &&
        dialogues_->message(QStringLiteral("Voulez-vous également enregistrer le calendrier au format PDF ?"),
                            plateforme::Boutons::OuiNon,
                            QStringLiteral("Question")) == plateforme::Reponse::Oui)
        // Un échec est noté au journal : le calendrier reste à l'écran, à imprimer.
        static_cast<void>(dessin::SauvePdfDossier(page_, contexte_.environnement.RepertoireAppli,
                                                  a.dossierPdf, QStringLiteral("Calendrier.pdf")));
    // Le thème a pu choisir le palais du Destin : la grille de la fenêtre des palais le montre.
    if (fenetrePalais_)
        fenetrePalais_->suitTheme();

    // Le signe de l'année et le compagnon de route (signe de l'heure), l'en-tête et la barre d'état.
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    auto montreSigne = [](QLabel* image, int signe, const QString& bulle, const QString& etiquette)
    {
        image->setVisible(signe > 0);
        image->setProperty("cle", signe > 0 ? QStringLiteral("S") + QString::number(signe) : QString());
        image->setPixmap(principal::images::Signe(signe, QSize(72, 56)));
        image->setToolTip(bulle);
        image->setProperty("tag", etiquette);
    };
    const theme::PiliersNaissance& piliers = *a.piliers;
    montreSigne(c.imageSigne, piliers.annee.SECTEURPERSO, piliers.annee.infoBulle, piliers.annee.etiquette);
    montreSigne(c.imageCompagnon, piliers.HEURECHIN, piliers.Remarque, QString::number(piliers.NUMJOURCHIN));
    if (const auto entete =
            personnes::EnTetePersonne(personnes::NomAffiche(donnees_.PERSONNE), donnees_.PERSONNE))
        legendePersonne_->setText(texte::Typographie(*entete));
    enTeteTheme_ = legendePersonne_->text();
    statut_->setText(texte::Typographie(a.barreEtat));
    return true;
}

void FenetrePrincipale::RedimFenetre()
{
    // Les bandes et les panneaux se placent par les dispositions de la fenêtre ; reste la
    // légende du zoom.
    if (width() - panneauCaracteristiques_->width() <= 0)
        return;
    legendeZoom_->setText(QStringLiteral("Zoom %1\u00A0%").arg(curseurZoom_->value()));
}

void FenetrePrincipale::cliqueZoom()
{
    // La glissière qui ne fait que suivre la page (page entière, zoom arrondi) ne la change pas.
    if (curseurZoom_->value() != qRound(vuePage_->Zoom()))
        vuePage_->setZoom(curseurZoom_->value());
    RedimFenetre();
}

void FenetrePrincipale::pleinePage()
{
    vuePage_->setZoomMode(page::VuePage::kPageEntiere);
    curseurZoom_->setValue(qRound(vuePage_->Zoom()));
}

void FenetrePrincipale::choisitOnglet(int onglet)
{
    const QSignalBlocker bloque(onglets_);
    onglets_->setCurrentIndex(onglet - 1);
    panneauCaracteristiques_->setVisible(onglet == 1);
    panneauListe_->setVisible(onglet != 1);
    if (onglet != 1)
        placeListe();
}

int FenetrePrincipale::largeurListeDepart() const
{
    // Trente signes de largeur moyenne, l'icône du signe et les marges de sa case, la colonne
    // de l'année, la barre de défilement verticale, les cadres de la liste et du panneau.
    const QFontMetrics mesure = listePersonnes_->fontMetrics();
    const int nomPrenom = mesure.horizontalAdvance(QStringLiteral("Marie-Charlotte Dupont-Lefèvre"));
    const int icone = listePersonnes_->style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int defilement = listePersonnes_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return nomPrenom + icone + 24 + listePersonnes_->header()->sectionSize(1) + defilement +
           2 * listePersonnes_->frameWidth() + 8;
}

void FenetrePrincipale::placeListe()
{
    const double retenue = contexte_.reglages.LargeurListe;
    const int voulue = retenue > 0 ? page::Pixels(retenue) : largeurListeDepart();
    const int total = separateur_->width() - separateur_->handleWidth();
    const int largeur = std::clamp(voulue, kLargeurPanneaux, std::max(kLargeurPanneaux, total / 2));
    separateur_->setSizes({total - largeur, 0, largeur});
}

void FenetrePrincipale::retiensLargeurListe()
{
    if (!panneauListe_->isVisible())
        return;
    contexte_.reglages.LargeurListe = panneauListe_->width() * page::kTwipsParPixel;
    largeurListeChangee_ = true;
}

void FenetrePrincipale::afficheCaracteristiques()
{
    choisitOnglet(1);
    dialogues_->laissePasserEvenements();
}

} // namespace principal
