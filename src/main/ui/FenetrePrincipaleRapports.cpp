#include "main/ui/FenetrePrincipale.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "medical/ThemeMedical.h"
#include "medical/Uranologie.h"
#include "reports/AnalyseFlash.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreRapport.h"

#include <QLabel>
#include <QTimer>

void FenetrePrincipale::ouvreInterpretation()
{
    if (rapportEnCours_)
        return;
    // Le rapport lit le thème dessiné juste avant lui, avec les astres mobiles et les portails.
    Modes& m = contexte_.modes;
    const bool mobiles = m.MethodeAstresMobiles;
    const bool portails = m.MethodePortails;
    m.MethodeAstresMobiles = true;
    m.MethodePortails = true;
    redessine();
    m.MethodeAstresMobiles = mobiles;
    m.MethodePortails = portails;
    if (fermetureDemandee_)
        return;

    rapports::FenetreRapport& rapport =
        rapports::FenetreRapport::Touche(rapport_, contexte_, *dialogues_, *magasin_, relaisRapport());
    rapport.show();
    rapport.raise();
}

void FenetrePrincipale::ouvreFlash()
{
    if (rapportEnCours_)
        return;
    // L'analyse redessine elle-même le thème, pendant le chargement de la fenêtre.
    rapports::FenetreRapport::OuvreFlash(rapport_, contexte_, *dialogues_, *magasin_, relaisRapport());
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
                                             *magasin_,
                                             [this] { SauveConfig(); },
                                             [this](bool oui)
                                             {
                                                 // Pendant l'écriture, la fenêtre principale ne prend aucune
                                                 // saisie : ni autre personne, ni autre thème, ni fermeture
                                                 // des bases sous le rapport.
                                                 rapportEnCours_ = oui;
                                                 setEnabled(!oui);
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
    relais.TraiteUranologie = [this](page::ControlePage& page, medical::ProgressionUranologie progression)
    { ecritUranologie(page, std::move(progression)); };
    relais.AffThemeMedical = [this](page::ControlePage& page)
    { medical::AffThemeMedical(page, contexte_, donnees_); };
    relais.Flash = [this](rapports::FenetreRapport& fenetre)
    {
        rapports::SuiviFlash suivi;
        suivi.dialogues = dialogues_;
        suivi.siteCredits = rapports::AdresseSitePartenaire(*magasin_);
        // Comme un thème demandé : aucune saisie pendant le tracé ; une fermeture demandée
        // entre-temps arrête l'analyse et attend sa sortie.
        suivi.redessineTheme = [this]
        {
            setEnabled(false);
            const bool dessine = dresseTheme();
            setEnabled(true);
            return dessine && !fermetureDemandee_;
        };
        rapportEnCours_ = true;
        rapports::Flash(fenetre.VSPrinter1(), {contexte_, donnees_, *referenceComposition_, etatComposition_},
                        suivi);
        rapportEnCours_ = false;
    };
    return relais;
}

void FenetrePrincipale::ecritUranologie(page::ControlePage& page, medical::ProgressionUranologie progression)
{
    calendrier::ServicesFenetre fenetre{*dialogues_, [this] { SauveConfig(); }};
    medical::DonneesUranologie u;
    if (auto r = medical::TraiteUranologie(page, contexte_, u, donnees_, fenetre, std::move(progression)); !r)
        qWarning("Uranologie non écrite (%s)", qPrintable(r.erreur().detail));
}
