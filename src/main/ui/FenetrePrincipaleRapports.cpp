#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "medical/ThemeMedical.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "reports/AnalyseFlash.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Journal.h"
#include "uranology/Uranologie.h"

#include <QLabel>
#include <QTimer>

namespace principal
{

void FenetrePrincipale::ouvreInterpretation()
{
    if (rapportEnCours_)
        return;
    // Le rapport lit le thème dessiné juste avant lui, avec les astres mobiles, les portails et
    // la décennie de la date d'étude, non celle qu'un choix du menu « Décennies » a fixée.
    const bool pret = themePret({theme::kMethodesEtude});
    if (fermetureDemandee_)
    {
        close();
        return;
    }
    if (!pret)
        return;

    rapports::FenetreRapport& rapport =
        rapports::FenetreRapport::Touche(rapport_, contexte_, *dialogues_, relaisRapport(), this);
    rapport.show();
    rapport.raise();
}

void FenetrePrincipale::ouvreFlash()
{
    if (rapportEnCours_)
        return;
    // L'analyse redessine elle-même le thème, pendant le chargement de la fenêtre ; sans thème,
    // aucune fenêtre ne reste.
    rapports::FenetreRapport::OuvreFlash(rapport_, contexte_, *dialogues_, relaisRapport(), this);
    if (fermetureDemandee_)
        close();
}

rapports::RelaisRapport FenetrePrincipale::relaisRapport()
{
    rapports::RelaisRapport relais;
    relais.MontreChapitres = [this](rapports::FenetreRapport& fenetre)
    {
        rapports::ServicesChapitres services{donnees_,
                                             *referenceComposition_,
                                             etatComposition_,
                                             *dialogues_,
                                             [this] { SauveConfig(); },
                                             [this](bool oui)
                                             {
                                                 // Pendant l'écriture, la fenêtre principale ne prend aucune
                                                 // saisie : ni autre personne, ni autre thème, ni fermeture
                                                 // des bases sous le rapport.
                                                 rapportEnCours_ = oui;
                                                 setEnabled(!oui);
                                                 // Elle possède la fenêtre des rapports, qui reste
                                                 // active pour suivre et arrêter l'écriture.
                                                 if (rapport_)
                                                     rapport_->setEnabled(true);
                                                 if (!oui && fermetureDemandee_)
                                                     QTimer::singleShot(0, this, [this] { close(); });
                                             },
                                             [this](bool compagnon)
                                             {
                                                 const QLabel* image =
                                                     compagnon ? panneauCaracteristiques_->imageCompagnon
                                                               : panneauCaracteristiques_->imageSigne;
                                                 return image->property("cle").toString();
                                             }};
        rapports::MontreChapitres(fenetre, contexte_, services);
    };
    relais.Place = [this](rapports::FenetreRapport& fenetre)
    {
        // Le rapport couvre la page du thème, à moins que l'utilisateur ne lui ait donné sa taille.
        fenetre.resize(vuePage_->size());
        plateforme::PlaceFenetre(fenetre, *vuePage_, tailleRetenue(QStringLiteral("TailleFenRapport")));
    };
    relais.TraiteUranologie = [this](page::ControlePage& page, uranologie::ProgressionUranologie progression)
    { return ecritUranologie(page, std::move(progression)); };
    relais.AffThemeMedical = [this](page::ControlePage& page)
    { medical::AffThemeMedical(page, contexte_, donnees_); };
    relais.Flash = [this](rapports::FenetreRapport& fenetre)
    {
        rapports::SuiviFlash suivi;
        suivi.dialogues = dialogues_;
        suivi.siteCredits = rapports::AdresseSitePartenaire(contexte_.reglages);
        // Une fermeture demandée pendant le tracé arrête l'analyse et attend sa sortie.
        suivi.redessineTheme = [this](const theme::Methodes& methodes) { return themePret({methodes}); };
        rapportEnCours_ = true;
        const bool ecrite = rapports::Flash(
            fenetre.pageDocument(), {contexte_, donnees_, *referenceComposition_, etatComposition_}, suivi);
        rapportEnCours_ = false;
        return ecrite;
    };
    return relais;
}

Resultat<void> FenetrePrincipale::ecritUranologie(page::ControlePage& page,
                                                  uranologie::ProgressionUranologie progression)
{
    calendrier::SuitesCorrections corrections;
    uranologie::DonneesUranologie u;
    auto r = uranologie::TraiteUranologie(page, contexte_, u, donnees_, corrections, std::move(progression));
    suitCorrections(corrections);
    if (!r)
        qCWarning(journal::principal, "Uranologie non écrite (%s)", qPrintable(r.erreur().detail));
    return r;
}

} // namespace principal
