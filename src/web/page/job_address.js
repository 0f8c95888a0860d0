// The calculator's job in the address: #mode=insertion-loss&frequency=2400&length=50&connectors=1,1,
// and &power=100W, &load-swr=1.5 and &velocity-factor=0.85 when a power in, a load SWR and a velocity factor are given.
// An address of the classic view or of the Link view is never read as a job.
import { viewOfAddress } from './view_address.js';

export function jobFragment(input) {
  const params = new URLSearchParams();
  params.set('mode', input.mode);
  params.set('frequency', input.frequency);
  params.set('length', input.length);
  if (input.mode === 'insertion-loss') params.set('connectors', `${input.connector1},${input.connector2}`);
  if (input.power) params.set('power', input.power);
  if (input.loadSwr) params.set('load-swr', input.loadSwr);
  if (input.velocityFactor) params.set('velocity-factor', input.velocityFactor);
  return `#${params.toString()}`;
}

// A connector number of the catalogue's, 1 to the number of connectors.
export function isConnector(value, connectorCount) {
  return Number.isInteger(value) && value >= 1 && value <= connectorCount;
}

// The job of an address over the defaults: each part the address holds and can hold replaces the
// default's; the fields' own texts are taken as they are, for the core to refuse in its words.
// An address of another view gives the defaults.
export function jobOfAddress(hash, defaults, connectorCount) {
  const job = { ...defaults };
  if (viewOfAddress(hash) !== 'calculator') return job;
  const params = new URLSearchParams(hash.slice(1));
  if (params.get('mode') === 'attenuation' || params.get('mode') === 'insertion-loss') job.mode = params.get('mode');
  if (params.has('frequency')) job.frequency = params.get('frequency');
  if (params.has('length')) job.length = params.get('length');
  if (params.has('power')) job.power = params.get('power');
  if (params.has('load-swr')) job.loadSwr = params.get('load-swr');
  if (params.has('velocity-factor')) job.velocityFactor = params.get('velocity-factor');
  const connectors = (params.get('connectors') || '').split(',').map(Number);
  if (connectors.length === 2 && connectors.every((c) => isConnector(c, connectorCount))) {
    [job.connector1, job.connector2] = connectors;
  }
  return job;
}
