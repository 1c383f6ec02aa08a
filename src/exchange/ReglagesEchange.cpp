/*
 * Assembles the exchange server connection and the two exchange accounts: names, ports and limits
 * come from Reglages, while each password is read from the secret store by its own key.
 */
#include "exchange/ReglagesEchange.h"

namespace echange
{

ParametresFtp ParametresServeur(const Reglages& reglages, const CoffreSecrets& coffre)
{
    ParametresFtp p;
    p.serveur = reglages.ServeurFtp;
    p.port = reglages.PortFtp;
    p.utilisateur = reglages.UtilisateurFtp;
    // The password is read from the store, never from Reglages; with CoffreSeance, a key never
    // kept yields an empty string.
    p.motDePasse = coffre.lis(kSecretServeur);
    p.nonChiffre = reglages.FtpNonChiffre;
    p.delaiSecondes = reglages.DelaiFtp;
    p.vitesseMinimale = reglages.VitesseMinFtp;
    p.dureeMaxSecondes = reglages.DureeMaxFtp;
    return p;
}

IdentificationEchange CompteEchange(const Reglages& reglages, const CoffreSecrets& coffre)
{
    return {reglages.Identification, reglages.CodeAcces, coffre.lis(kSecretCompte)};
}

IdentificationEchange CompteAmi(const Reglages& reglages, const CoffreSecrets& coffre)
{
    return {reglages.AmiIdentification, reglages.AmiCodeAcces, coffre.lis(kSecretAmi)};
}

} // namespace echange
